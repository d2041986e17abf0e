/*
 * Gives a bare window its title, the common window font and its frame.
 */
#include "app/Unit4.h"

#include "app/window_font.h"
#include "app/window_place.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  setWindowTitle(QStringLiteral("Form4"));
  setFont(tomvela::app::WindowFont());
  tomvela::app::PlaceWindow(this, {192, 107, 696, 480});
}
