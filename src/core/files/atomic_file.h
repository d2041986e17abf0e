// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving a file so that a failed save never destroys the old one: the bytes go
// to a new file in the target's folder (staged_file.h), which is flushed to
// the disk and then takes the target's name; the folder is flushed in turn,
// so a save that returned survives a power cut. The new file keeps the
// replaced one's owner, group and permissions where the process may give
// them, and is never more readable than the file it replaces while it waits.
// On any failure the target keeps its old bytes, no other file is left, and
// an Error carries the user's message.
// A file that cannot be replaced (a read-only folder, another user's file in
// a sticky folder, an owner the process may not give) is written in place,
// once the new bytes are complete and there is room for them
// (in_place_write.h).
// A symbolic link is written through, to the file at the end of its chain,
// and stays a link (save_target.h):
//   "a.txt" -> "data/b.txt": data/b.txt gets the bytes, made if missing
// A named pipe or a device such as /dev/null is written as it stands, never
// replaced; a socket or a disk is refused (special_file_write.h).
// The errors:
//   the file cannot be made (missing folder, no right, target is a folder,
//   a loop of links)
//     -> "ファイル <path> を作成できません"
//   a write or the flush fails (a full disk)
//     -> "ストリームへの書き込みエラー"
//   a named pipe that no program reads
//     -> "ファイル <path> を読み出すプログラムがないため書き込めません"
//   a socket, a disk
//     -> "ファイル <path> は通常のファイルではないため保存できません"

#include <functional>
#include <string>
#include <string_view>

#include "core/files/byte_sink.h"
#include "core/files/staged_file.h"

namespace tomvela {

// Calls produce(sink) to generate the content, then commits it to path.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const ByteSink&)>& produce,
                         Staging staging = Staging::kUnnamedWherePossible);

// Convenience for content already in memory.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         Staging staging = Staging::kUnnamedWherePossible);

}  // namespace tomvela
