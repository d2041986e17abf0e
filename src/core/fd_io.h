#pragma once
// Whole writes on file descriptors, with the save's error: anything short of
// all the bytes throws Error "ストリームへの書き込みエラー".
//   WriteAll(fd, "abc")  -> the 3 bytes written at fd's offset

#include <string_view>

namespace tomvela {

void WriteAll(int fd, std::string_view bytes);

}  // namespace tomvela
