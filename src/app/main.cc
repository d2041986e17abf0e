// SPDX-License-Identifier: GPL-3.0-or-later
// Tomvela: Schottky junction capacitance, C-V and 1/C^2-V characteristics.

#include <QApplication>
#include <exception>
#include <iostream>

#include "app/analysis_controller.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/dialogs.h"
#include "app/interface_language.h"
#include "app/locale_format.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
  // --help, --version and a usage error need no display.
  tomvela::app::GuiCommandLine command;
  if (const auto status =
          tomvela::app::AnswerCommandLine(argc, argv, std::cout, std::cerr, &command)) {
    return *status;
  }
  QApplication qt(argc, argv);
  tomvela::app::IdentifyToDesktop();
  try {
    const tomvela::app::InterfaceLanguage language(tomvela::CurrentLanguage());
    tomvela::app::Application application(tomvela::app::SystemNumberFormat());
    application.main_window().show();
    if (!command.analyze_files.empty()) {
      application.analysis().Load(command.analyze_files, command.analyze_options);
    }
    QApplication::exec();
  } catch (const std::exception& e) {
    tomvela::app::ShowErrorBox(e.what());
  }
  return 0;
}
