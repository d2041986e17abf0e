// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_place.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>

namespace tomvela::app {
namespace {

// Watches a window until its frame is known, then shrinks the window by the
// frame's width and height once and goes away.
class FrameCorrection final : public QObject {
 public:
  FrameCorrection(QWidget* window, QSize outer) : QObject(window), outer_(outer) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    auto* window = static_cast<QWidget*>(watched);
    const QSize frame = window->frameGeometry().size() - window->size();
    if (frame.width() <= 0 && frame.height() <= 0) return false;
    window->removeEventFilter(this);
    deleteLater();
    window->resize(outer_ - frame);
    return false;
  }

 private:
  QSize outer_;
};

}  // namespace

void PlaceWindow(QWidget* window, const QRect& outer) {
  window->move(outer.topLeft());  // a window's pos() is its frame's
  window->resize(outer.size());
  new FrameCorrection(window, outer.size());
}

QRect WithinScreen(const QRect& outer, const QRect& available) {
  if (available.isEmpty()) return outer;
  const QSize size = outer.size().boundedTo(available.size());
  const int x = std::clamp(outer.x(), available.left(), available.right() + 1 - size.width());
  const int y = std::clamp(outer.y(), available.top(), available.bottom() + 1 - size.height());
  return {QPoint(x, y), size};
}

}  // namespace tomvela::app
