// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's File ▸ 解析を保存… (Save Analysis…) and 解析を開く…
// (Open Analysis…): the whole analysis into a project file and back
// (core/workspace/analysis_project.h), through the window's commands.
//
//   AddProjectActions(file_menu, commands)
//     -> save_analysis_action -> commands.SaveAnalysis()
//        open_analysis_action -> commands.OpenAnalysis()

class QMenu;

namespace tomvela::app {

class AnalysisCommands;

void AddProjectActions(QMenu& file, AnalysisCommands& commands);

}  // namespace tomvela::app
