// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/window_place.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace tomvela::app {
namespace {

// Watches a window until its frame is known, then shrinks the window by the
// frame's width and height once and goes away.
class FrameCorrection final : public QObject {
 public:
  FrameCorrection(QWidget* window, QSize outer) : QObject(window), outer_(outer) {
    setObjectName(QString::fromLatin1(kName));
    window->installEventFilter(this);
  }

  // The one a placement asked for earlier goes: the last placement's size is
  // the window's, not the first one's.
  static void ForgetEarlier(QWidget* window) {
    const QString name = QString::fromLatin1(kName);
    for (QObject* earlier : window->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
      delete earlier;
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

  static constexpr const char* kName = "frame_correction";

 private:
  QSize outer_;
};

// The analysis window's designed frame, for screens too small to put it
// beside the main window.
constexpr QRect kDesignedAnalysisFrame{819, 186, 900, 640};
constexpr int kWindowGap = 10;
constexpr QSize kMinBeside{700, 560};
constexpr QSize kMaxBeside{1600, 1200};

// The frame right of main up to the screen's edges; none when too small.
std::optional<QRect> RightOf(const QRect& main, const QRect& available) {
  const int left = main.right() + 1 + kWindowGap;
  const int width = std::min(available.right() + 1 - left, kMaxBeside.width());
  const int top =
      std::max(available.top(), std::min(main.top(), available.bottom() + 1 - kMinBeside.height()));
  const int height = std::min(available.bottom() + 1 - top, kMaxBeside.height());
  if (width < kMinBeside.width() || height < kMinBeside.height()) return std::nullopt;
  return QRect(left, top, width, height);
}

}  // namespace

WindowPair PlaceBeside(const QRect& main, const QRect& available) {
  if (const auto beside = RightOf(main, available)) return {main, *beside};
  const QRect moved(QPoint(available.left(), main.top()), main.size());
  if (const auto beside = RightOf(moved, available)) return {moved, *beside};
  return {main, WithinScreen(kDesignedAnalysisFrame, available)};
}

void ArrangeBeside(QWidget* main, QWidget* analysis) {
  const QScreen* screen = main->screen();
  if (!screen) return;
  const WindowPair pair = PlaceBeside(main->frameGeometry(), screen->availableGeometry());
  if (pair.main != main->frameGeometry()) main->move(pair.main.topLeft());
  PlaceWindow(analysis, pair.analysis);
}

void PlaceWindow(QWidget* window, const QRect& outer) {
  FrameCorrection::ForgetEarlier(window);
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
