// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files dropped on a window from the desktop: the window takes a drag that
// carries local files (and shows it will), and hands their paths, in the
// order dropped, to a handler. A drag of anything else (text, web links)
// is refused. Its fields take no drag of files as text: the window does.
//   drop of file:///d/a.txt, file:///d/b.csv -> handler({"/d/a.txt", "/d/b.csv"})
//   drop of file:///d/caf%E9.txt              -> handler({"/d/caf\xe9.txt"})
// Paths are the system's bytes, as the URLs carry them, UTF-8 or not.

#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace tomvela::app {

// The local files a drag carries; empty when it carries none.
std::vector<std::string> DroppedPaths(const QMimeData& data);

// Lets window, and each child of it that takes drops, take drops of local
// files for handler, for as long as the window lives.
void AcceptFileDrops(QWidget* window, std::function<void(std::vector<std::string>)> handler);

}  // namespace tomvela::app
