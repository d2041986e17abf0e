// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help window: a fixed text of sixteen lines the user may edit. Closing
// it hides it and moves it beside the main window.

#include <QStringList>
#include <QWidget>

class QCloseEvent;

namespace tomvela::app {

class HelpWindow : public QWidget {
 public:
  // main_window: the window it moves beside when closed.
  explicit HelpWindow(const QWidget& main_window);

 protected:
  // Hides the window and puts it at the main window's top, 520 pixels right
  // of its left edge (outer positions, taken now).
  void closeEvent(QCloseEvent* event) override;

 private:
  const QWidget& main_window_;
};

// The help text, line by line.
QStringList HelpLines();

}  // namespace tomvela::app
