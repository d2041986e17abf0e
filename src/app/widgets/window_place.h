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

// Where the analysis window goes beside the main window (both frames) on a
// screen's free area: right of the main window, from its top to the
// screen's bottom and to the screen's right edge (at most 1600 x 1200).
// Where that leaves it narrower than 700 or lower than 560 pixels, the main
// window moves to the screen's left edge, and the analysis window up, to
// make room; where even that is not enough, main stays and the analysis
// window takes its designed frame within the screen.
//   main {279, 186, 530, 402}:
//   in {0, 0, 1280, 1024} -> main {0, 186, 530, 402}, analysis {540, 186, 740, 838}
//   in {0, 0, 1920, 1080} -> main unchanged,         analysis {819, 186, 1101, 894}
//   in {0, 0, 800, 600}   -> main unchanged,         analysis {0, 0, 800, 600}
struct WindowPair {
  QRect main, analysis;
  bool operator==(const WindowPair&) const = default;
};
WindowPair PlaceBeside(const QRect& main, const QRect& available);

// Moves main and places analysis as PlaceBeside has them on main's screen.
void ArrangeBeside(QWidget* main, QWidget* analysis);

}  // namespace tomvela::app
