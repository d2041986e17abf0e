// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers the windows build their controls with.

#include <QLabel>
#include <QString>

#include "app/widgets/window_font.h"

namespace tomvela::app {

// Gives widget its object name, by which the tests and the windows find it.
//   Named(new QLineEdit(parent), "donor_density_edit")
template <typename Widget>
Widget* Named(Widget* widget, const char* object_name) {
  widget->setObjectName(QString::fromLatin1(object_name));
  return widget;
}

// A label with its top left at `at`, sized to its caption: the designed sizes
// were made for the designed face, not for the one in use.
QLabel* AddLabel(QWidget* parent, const char* object_name, const QString& caption, QPoint at,
                 int pixel_size = kWindowFontPixels);

}  // namespace tomvela::app
