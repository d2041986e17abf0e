// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/analysis_project_menu.h"

#include <QCoreApplication>
#include <QMenu>

#include "app/analysis/analysis_commands.h"
#include "app/widgets/controls.h"

namespace tomvela::app {

// Adds the actions that save and open an analysis project to a File menu, and passes each trigger
// on to the commands. The menu is the connections' context, so they end with it; commands is
// captured by reference and must outlive the menu's last trigger.
void AddProjectActions(QMenu& file, AnalysisCommands& commands) {
  QAction* save = Named(file.addAction(QCoreApplication::translate(
                            "AnalysisWindow", QT_TRANSLATE_NOOP("AnalysisWindow", "解析を保存(&S)…"))),
                        "save_analysis_action");
  QObject::connect(save, &QAction::triggered, &file, [&commands] { commands.SaveAnalysis(); });
  QAction* open = Named(file.addAction(QCoreApplication::translate(
                            "AnalysisWindow", QT_TRANSLATE_NOOP("AnalysisWindow", "解析を開く(&A)…"))),
                        "open_analysis_action");
  QObject::connect(open, &QAction::triggered, &file, [&commands] { commands.OpenAnalysis(); });
}

}  // namespace tomvela::app
