// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole writes and copies on file descriptors, with the save's error:
// anything short of all the bytes throws Error "ストリームへの書き込みエラー".
//   WriteAll(fd, "abc")          -> the 3 bytes written at fd's offset
//   CopyWhole(from, to)          -> to holds exactly from's bytes (from offset 0,
//                                   to truncated or grown to from's size)

#include <string_view>

namespace tomvela {

void WriteAll(int fd, std::string_view bytes);

void CopyWhole(int from, int to);

}  // namespace tomvela
