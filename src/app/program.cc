// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QApplication>
#include <exception>
#include <iostream>

#include "app/analysis/analysis_controller.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/widgets/dialogs.h"
#include "app/interface_language.h"
#include "app/widgets/locale_format.h"
#include "app/calculator/main_window.h"

namespace tomvela::app {

// Answers the command line first, and only when that gives no status starts Qt, builds the windows
// and runs the event loop.
int RunProgram(int argc, char* argv[]) {
  // --help, --version and a usage error need no display.
  GuiCommandLine command;
  if (const auto status = AnswerCommandLine(argc, argv, std::cout, std::cerr, &command)) {
    return *status;
  }
  QApplication qt(argc, argv);
  IdentifyToDesktop();
  try {
    // Takes the language AnswerCommandLine has set. Declared before application, so its
    // translators are installed before the windows' texts are made and removed after the windows
    // are gone.
    const InterfaceLanguage language(tomvela::CurrentLanguage());
    Application application(SystemNumberFormat());
    application.main_window().show();
    if (!command.analyze_files.empty()) {
      application.analysis().Load(command.analyze_files, command.analyze_options);
    }
    QApplication::exec();
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  }
  return 0;
}

}  // namespace tomvela::app
