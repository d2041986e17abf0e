// Tomvela: Schottky junction capacitance, C-V and 1/C^2-V characteristics.

#include <exception>

#include <QApplication>
#include <QTranslator>

#include "app/application.h"
#include "app/desktop_identity.h"
#include "app/dialogs.h"
#include "app/locale_format.h"
#include "app/main_window.h"
#include "app/qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  tomvela::app::IdentifyToDesktop();
  QTranslator qt_texts;
  tomvela::app::InstallQtTranslation(qt_texts, QLocale::system());
  try {
    tomvela::app::Application application(tomvela::app::SystemNumberFormat());
    application.main_window().show();
    QApplication::exec();
  } catch (const std::exception& e) {
    tomvela::app::ShowErrorBox(e.what());
  }
  return 0;
}
