// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/controls.h"

namespace tomvela::app {

// Makes a label owned by its parent, setting any special font before adjustSize(), which measures
// the caption in the current font.
QLabel* AddLabel(QWidget* parent, const char* object_name, const QString& caption, QPoint at,
                 int pixel_size) {
  auto* label = Named(new QLabel(caption, parent), object_name);
  if (pixel_size != kWindowFontPixels) label->setFont(WindowFont(pixel_size));
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace tomvela::app
