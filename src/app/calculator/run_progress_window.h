// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small window a long run shows while it computes: a progress bar and a
// cancel button. It stays above the main window without blocking it; closing
// it cancels as the button does.
//   SetFraction(0.25) -> the bar at a quarter; the cancel button or the
//   window's close -> the cancel command given to the constructor

#include <QWidget>
#include <functional>

class QProgressBar;

namespace tomvela::app {

class RunProgressWindow : public QWidget {
 public:
  RunProgressWindow(QWidget& main_window, std::function<void()> cancel);

  // Shows the window with an empty bar, centred on the main window.
  void Open();
  // fraction: from 0 to 1.
  void SetFraction(double fraction);
  int Permille() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget& main_window_;
  std::function<void()> cancel_;
  QProgressBar* bar_ = nullptr;
};

}  // namespace tomvela::app
