// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/recent_files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <memory>
#include <utility>

namespace tomvela::app {
namespace {

constexpr qsizetype kRecentCount = 8;
const QString kRecentKey = QStringLiteral("recent_files");

// A file of its own, so that nothing else of the program's is stored.
std::unique_ptr<QSettings> AnalysisWindowSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Tomvela"), QStringLiteral("analysis-window"));
}

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, std::function<void(std::string)> open)
    : menu_(menu), open_(std::move(open)) {
  paths_ = AnalysisWindowSettings()->value(kRecentKey).toStringList().mid(0, kRecentCount);
  ShowInMenu();
}

void RecentFiles::Add(const std::vector<std::string>& paths) {
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    const QString name = QFileInfo(QString::fromStdString(*path)).absoluteFilePath();
    paths_.removeAll(name);
    paths_.prepend(name);
  }
  paths_ = paths_.mid(0, kRecentCount);
  AnalysisWindowSettings()->setValue(kRecentKey, paths_);
  ShowInMenu();
}

void RecentFiles::ShowInMenu() {
  menu_->clear();
  menu_->setEnabled(!paths_.isEmpty());
  for (qsizetype i = 0; i < paths_.size(); ++i) {
    const QString path = paths_[i];
    QAction* item =
        menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setObjectName(QStringLiteral("recent_file_action_%1").arg(i + 1));
    item->setToolTip(path);
    QObject::connect(item, &QAction::triggered, menu_, [this, path] { open_(path.toStdString()); });
  }
}

}  // namespace tomvela::app
