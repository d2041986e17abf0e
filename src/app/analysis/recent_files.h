// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measured files opened last in the analysis window, newest first, at
// most eight, kept from one start of the program to the next in the
// analysis window's own configuration file: analysis-window.ini in the
// user's configuration folder for "Tomvela" (on Linux
// ~/.config/Tomvela/analysis-window.ini). The calculator itself keeps none.
//   Add({"/d/a.txt", "/d/b.txt"}); Add({"/d/a.txt"}) -> Paths() {"/d/a.txt", "/d/b.txt"}
// The menu lists them as "1 a.txt", "2 b.txt" (full path in the tip); a
// click hands the path to the open handler. Paths are the system's bytes,
// kept as they are even where they are not UTF-8 (stored then as bytes).
// A configuration file that is not a regular file (a FIFO) is neither read
// nor written: the list lives until the program ends.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QSettings;

namespace tomvela::app {

// The analysis window's configuration file, where the list is kept, for the
// window's other settings (the sizes of its panes); none when it is not a
// regular file.
std::unique_ptr<QSettings> StoredWindowSettings();

class RecentFiles {
 public:
  // Reads the list; menu shows it from now on.
  RecentFiles(QMenu* menu, std::function<void(std::string)> open);

  // Puts paths at the top of the list, in their order, and stores it.
  void Add(const std::vector<std::string>& paths);
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  void ShowInMenu();

  QMenu* menu_;
  std::function<void(std::string)> open_;
  std::vector<std::string> paths_;
};

}  // namespace tomvela::app
