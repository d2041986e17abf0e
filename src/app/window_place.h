#pragma once
// Window positions and sizes are designed as outer ones, frame included.

#include <QRect>

class QWidget;

namespace tomvela::app {

// Moves window so that its frame's top left is outer.topLeft() and sizes it
// so that the frame measures outer.size(). The window manager's frame is
// only known once the window is shown; until then the window's own size is
// outer.size(), and the first show that reveals a frame corrects it once.
// Without a window manager the frame and the window are the same.
void PlaceWindow(QWidget* window, const QRect& outer);

}  // namespace tomvela::app
