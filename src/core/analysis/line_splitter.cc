// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/line_splitter.h"

#include <cstring>
#include <utility>

#include "core/analysis/reader_messages.h"
#include "core/error.h"

namespace tomvela::analysis {

namespace {
// Cuts bytes that arrive in pieces of any size into lines and hands each to the sink without its
// line end. Take keeps an unfinished tail in carry_ for the next piece, so Finish must follow the
// last one to deliver a line without a newline.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

LineSplitter::LineSplitter(std::string file_name, Sink sink)
    : file_name_(std::move(file_name)), sink_(std::move(sink)) {}

void LineSplitter::Take(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto* newline = static_cast<const char*>(std::memchr(bytes.data(), '\n', bytes.size()));
    if (!newline) {
      // Checking before the append keeps carry_ bounded when no newline ever comes.
      if (carry_.size() + bytes.size() > kMaxLineBytes) {
        throw Error(reader_messages::LineTooLong(file_name_, lines_ + 1));
      }
      carry_.append(bytes);
      return;
    }
    const auto length = static_cast<std::size_t>(newline - bytes.data());
    if (carry_.empty()) {
      // The sink's view points into the caller's bytes, or into carry_ below, so it must copy what
      // it keeps.
      Emit(bytes.substr(0, length));
    } else {
      carry_.append(bytes.substr(0, length));
      Emit(carry_);
      carry_.clear();
    }
    bytes.remove_prefix(length + 1);
  }
}

void LineSplitter::Finish() {
  if (!carry_.empty()) Emit(carry_);
  carry_.clear();
}

void LineSplitter::Emit(std::string_view line) {
  if (line.size() > kMaxLineBytes) {
    throw Error(reader_messages::LineTooLong(file_name_, lines_ + 1));
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lines_ == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  ++lines_;
  sink_(line);
}

}  // namespace tomvela::analysis
