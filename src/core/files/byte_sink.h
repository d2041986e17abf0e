// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a file's bytes go as they are made, whatever the file is: a staged
// regular file (atomic_file.h) or a pipe or device (special_file_write.h).
//   sink("C-V\r\n"); sink("0.1,2e-4\r\n") -> the file holds both lines

#include <functional>
#include <string_view>

namespace tomvela {

// Receives the bytes of the file in pieces; returns normally or throws Error.
using ByteSink = std::function<void(std::string_view bytes)>;

}  // namespace tomvela
