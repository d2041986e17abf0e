// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a save really lands. A symbolic link is written through, as writing
// into it would be: chains of links are followed, a relative link is read
// from the link's own folder, and a link to nothing (a dangling one) leads to
// the file it names, which the save then creates. The links stay as they are.
//   "/d/a.txt", a plain file or missing       -> "/d/a.txt"
//   "/d/a.txt" -> "sub/b.txt" -> "/e/c.txt"    -> "/e/c.txt"
//   "/d/a.txt" -> "../x/new.txt", dangling     -> "/d/../x/new.txt", no existing
// A loop of links, or a chain longer than the system allows, throws
// Error "ファイル <path> を作成できません" with the path as given.

#include <sys/stat.h>

#include <optional>
#include <string>

namespace tomvela {

struct SaveTarget {
  std::string path;                     // the file to write; not a link
  std::string folder;                   // its folder: "." for a bare name, "/" at the root
  std::string name;                     // its name in that folder
  std::optional<struct stat> existing;  // the file as it is, when there is one
};

SaveTarget ResolveSaveTarget(const std::string& path);

}  // namespace tomvela
