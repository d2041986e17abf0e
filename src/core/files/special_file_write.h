// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving to what is not a regular file. A named pipe (FIFO) or a character
// device such as /dev/null or a terminal takes the bytes as they are made,
// with no staged file and no rename, and stays what it is:
//   "/dev/null"             -> the bytes are discarded; /dev/null stays a device
//   a FIFO with a reader    -> the reader gets the bytes
// The errors, each an Error with the path as the user gave it:
//   a FIFO that no program reads (the save does not wait for one)
//     -> "ファイル <path> を読み出すプログラムがないため書き込めません"
//   a socket, a disk (block device) or anything else: never written
//     -> "ファイル <path> は通常のファイルではないため保存できません"
//   no right to open it -> "ファイル <path> を作成できません"
//   the reader goes away, a write fails -> "ストリームへの書き込みエラー"

#include <sys/stat.h>

#include <functional>
#include <string>

#include "core/files/byte_sink.h"

namespace tomvela {

// path is the file itself (no link), of file type type (st_mode).
void WriteToSpecialFile(const std::string& shown_path, const std::string& path, mode_t type,
                        const std::function<void(const ByteSink&)>& produce);

}  // namespace tomvela
