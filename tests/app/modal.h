// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers the next modal window once it is up, from inside its event loop.

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tomvela::testing {

inline void WhenModalShown(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

}  // namespace tomvela::testing
