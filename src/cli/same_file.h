// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether two names lead to one file, whatever their spelling. An existing
// file is the same when it is the same file on disk (device and inode: a
// hard link or a symbolic link to it counts); a file not made yet is the same
// when both names resolve to one full path, a link to nothing yet resolved
// to the file a write through it would make.
//   SameFile("out.csv", "./out.csv")              -> true
//   SameFile("m.txt", "link-to-m.txt")            -> true (the link's target)
//   SameFile("a.csv", "b.csv")                    -> false
//   SameFile("p.csv", "link.csv"), link.csv -> p.csv, neither made yet -> true
// Standard output ("-") is no file here: callers decide about it first.

#include <string>

namespace tomvela::cli {

bool SameFile(const std::string& a, const std::string& b);

}  // namespace tomvela::cli
