// SPDX-License-Identifier: GPL-3.0-or-later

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

// outer moved, and shrunk when larger, so that it lies within available (a
// screen's free area); unchanged when it already does.
//   {819, 186, 900, 640} in {0, 0, 1920, 1080} -> unchanged
//   {819, 186, 900, 640} in {0, 0, 1280, 1024} -> {380, 186, 900, 640}
//   {819, 186, 900, 640} in {0, 0, 800, 600}   -> {0, 0, 800, 600}
QRect WithinScreen(const QRect& outer, const QRect& available);

}  // namespace tomvela::app
