// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/wheel_after_click.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace tomvela::app {
namespace {

class UnfocusedWheelFilter final : public QObject {
 public:
  explicit UnfocusedWheelFilter(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
    // Ignored and filtered out: Qt hands the wheel on to the parents, up to
    // the scroll area.
    event->ignore();
    return true;
  }
};

void GuardWheel(QWidget* control, QObject* filter) {
  // Qt's WheelFocus would let the wheel itself focus the control.
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(filter);
}

}  // namespace

void TakeWheelOnlyWhenFocused(QWidget* window) {
  auto* filter = new UnfocusedWheelFilter(window);
  for (QComboBox* list : window->findChildren<QComboBox*>()) GuardWheel(list, filter);
  for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>()) GuardWheel(box, filter);
}

}  // namespace tomvela::app
