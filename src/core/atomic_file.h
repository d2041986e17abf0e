#pragma once
// Saving a file so that a failed save never destroys the old one: the bytes go
// to a new temporary file in the target's folder, which is flushed and then
// renamed over the target. On any failure the target keeps its old bytes, the
// temporary file is removed, and an Error carries the user's message.
// A symbolic link is written through, to the file at the end of its chain,
// and stays a link (save_target.h):
//   "a.txt" -> "data/b.txt": data/b.txt gets the bytes, made if missing
// The errors:
//   the file cannot be made (missing folder, no right, target is a folder,
//   a loop of links)
//     -> "ファイル <path> を作成できません"
//   a write or the flush fails (a full disk)
//     -> "ストリームへの書き込みエラー"

#include <functional>
#include <string>
#include <string_view>

namespace tomvela {

// Receives the bytes of the file in pieces; returns normally or throws Error.
using ByteSink = std::function<void(std::string_view bytes)>;

// Calls produce(sink) to generate the content, then commits it to path.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const ByteSink&)>& produce);

// Convenience for content already in memory.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tomvela
