// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calculator/run_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "app/widgets/controls.h"
#include "app/widgets/window_font.h"

namespace tomvela::app {
namespace {

constexpr int kPermille = 1000;
constexpr QSize kWindowSize{280, 48};

}  // namespace

RunProgressWindow::RunProgressWindow(QWidget& main_window, std::function<void()> cancel)
    : QWidget(&main_window, Qt::Tool), main_window_(main_window), cancel_(std::move(cancel)) {
  setWindowTitle(QCoreApplication::translate("RunProgressWindow", "計算中"));
  setFont(WindowFont());
  bar_ = Named(new QProgressBar(this), "run_progress_bar");
  bar_->setRange(0, kPermille);
  auto* button =
      Named(new QPushButton(QCoreApplication::translate("RunProgressWindow", "キャンセル"), this),
            "cancel_run_button");
  button->setAutoDefault(false);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(bar_, 1);
  layout->addWidget(button);
  resize(kWindowSize);
  connect(button, &QPushButton::clicked, this, [this] { cancel_(); });
}

void RunProgressWindow::Open() {
  bar_->setValue(0);
  QRect frame(QPoint(), size());
  frame.moveCenter(main_window_.geometry().center());
  move(frame.topLeft());
  show();
}

void RunProgressWindow::SetFraction(double fraction) {
  bar_->setValue(static_cast<int>(std::lround(fraction * kPermille)));
}

int RunProgressWindow::Permille() const { return bar_->value(); }

// Closed by the user while the run goes on: the run stops with it. The run's
// own end hides the window instead, which sends no close event.
void RunProgressWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  cancel_();
}

}  // namespace tomvela::app
