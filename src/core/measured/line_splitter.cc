// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/line_splitter.h"

#include <cstring>
#include <utility>

#include "core/measured/reader_messages.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

LineSplitter::LineSplitter(std::string file_name, Sink sink)
    : file_name_(std::move(file_name)), sink_(std::move(sink)) {}

void LineSplitter::Take(std::string_view bytes) {
  if (bytes.empty()) return;
  if (!line_end_) {
    DecideLineEnd(bytes);
    if (!line_end_) return Carry(bytes);
  }
  while (!bytes.empty()) {
    const auto* end = static_cast<const char*>(std::memchr(bytes.data(), *line_end_, bytes.size()));
    if (!end) return Carry(bytes);
    const auto length = static_cast<std::size_t>(end - bytes.data());
    if (carry_.empty()) {
      Emit(bytes.substr(0, length));
    } else {
      carry_.append(bytes.substr(0, length));
      Emit(carry_);
      carry_.clear();
    }
    bytes.remove_prefix(length + 1);
  }
}

// The first line end found says which ends the lines: LF (a CR before it is
// dropped with it) or CR alone, as older Macintosh programs write.
void LineSplitter::DecideLineEnd(std::string_view bytes) {
  if (!carry_.empty() && carry_.back() == '\r') {
    line_end_ = bytes.front() == '\n' ? '\n' : '\r';
    if (line_end_ == '\r') {  // the carried line is whole
      Emit(carry_);
      carry_.clear();
    }
    return;
  }
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return;
  if (bytes[at] == '\n') {
    line_end_ = '\n';
  } else if (at + 1 < bytes.size()) {
    line_end_ = bytes[at + 1] == '\n' ? '\n' : '\r';
  }
}

void LineSplitter::Carry(std::string_view bytes) {
  RefuseNul(bytes.substr(0, kMaxLineBytes + 1 - carry_.size()));
  if (carry_.size() + bytes.size() > kMaxLineBytes) {
    throw Error(reader_messages::LineTooLong(file_name_, lines_ + 1));
  }
  carry_.append(bytes);
}

void LineSplitter::Finish() {
  if (!carry_.empty()) Emit(carry_);
  carry_.clear();
}

// Text of any encoding read here has no NUL; UTF-16 without its mark, or a
// file that is no text, is full of them. Only the bytes of a line up to the
// limit are looked at, so that pieces of any size find what the whole finds.
void LineSplitter::RefuseNul(std::string_view bytes) const {
  if (std::memchr(bytes.data(), '\0', bytes.size()))
    throw Error(reader_messages::NotText(file_name_));
}

void LineSplitter::Emit(std::string_view line) {
  RefuseNul(line.substr(0, kMaxLineBytes + 1));
  if (line.size() > kMaxLineBytes) {
    throw Error(reader_messages::LineTooLong(file_name_, lines_ + 1));
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lines_ == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  ++lines_;
  sink_(line);
}

}  // namespace tomvela::analysis
