// Tomvela: Schottky junction capacitance, C-V and 1/C^2-V characteristics.

#include <exception>

#include <QApplication>

#include "app/dialogs.h"
#include "app/locale_format.h"
#include "app/windows.h"

// Makes the QApplication first, as widgets need one, then the windows, and shows Form1 before the
// event loop; exceptions end in an error box.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  try {
    tomvela::app::Windows windows(tomvela::app::SystemNumberFormat());
    Form1->show();
    QApplication::exec();
  } catch (const std::exception& e) {
    tomvela::app::ShowErrorBox(e.what());
  }
  return 0;
}
