// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a file in place, for a file that cannot be replaced by a new one:
// its folder takes no new file from this process (a read-only folder), the
// folder does not let this process rename over it (another user's file in a
// sticky folder such as /tmp), or a new file could not be given its owner and
// group. The file keeps its owner, group, permissions and hard links.
//
// The new bytes are complete, in a scratch file, before the file is touched,
// and room for them is reserved first: a failing producer, a full disk or a
// file size limit leave the old bytes whole. Only a failing disk in the middle
// of the copy can leave the file part old, part new; that is still reported.
//   MakeScratchFile("a.txt")                  -> an unnamed file in $TMPDIR or /tmp,
//                                                 or in memory
//   WriteInPlace("a.txt", "/d/a.txt", scratch) -> /d/a.txt holds scratch's bytes,
//                                                 flushed to the disk; same file
// The errors: the file cannot be opened for writing
//   -> "ファイル <shown_path> を作成できません"; no room, a write or the flush fails
//   -> "ストリームへの書き込みエラー".

#include <string>

#include "core/platform/platform.h"

namespace tomvela {

UniqueFd MakeScratchFile(const std::string& shown_path);

// path is a regular file (no link); source is read from offset 0 to its end.
void WriteInPlace(const std::string& shown_path, const std::string& path, int source);

}  // namespace tomvela
