// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lines from bytes that arrive in pieces. Each line goes to the sink without
// its "\n", "\r\n" or, in a file whose first line ends in a lone "\r", its
// "\r"; a UTF-8 byte order mark opening the first line is removed. A line that ends in one piece is
// passed as a view into it; only a line cut across pieces is copied, so memory stays the size of
// one line.
//
//   Take("V,C\r\n-1,"), Take("2e-9\n"), Finish() -> sink("V,C"), sink("-1,2e-9")
//   Take("\xEF\xBB\xBF" "a\nb"), Finish()         -> sink("a"), sink("b")
//   Take("V,C\r-1,2e-9\r"), Finish()             -> sink("V,C"), sink("-1,2e-9")
//
// Throws Error (reader_messages::LineTooLong) when a line grows past
// kMaxLineBytes, which no C-V file comes near, and (reader_messages::NotText)
// when a line holds a NUL before that.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tomvela::analysis {

inline constexpr std::size_t kMaxLineBytes = 1 << 20;

class LineSplitter {
 public:
  using Sink = std::function<void(std::string_view line)>;

  LineSplitter(std::string file_name, Sink sink);

  void Take(std::string_view bytes);
  void Finish();

  // The number of lines given to the sink so far.
  std::size_t lines() const { return lines_; }

 private:
  void Emit(std::string_view line);
  void DecideLineEnd(std::string_view bytes);
  void Carry(std::string_view bytes);
  void RefuseNul(std::string_view bytes) const;

  std::string file_name_;
  Sink sink_;
  std::string carry_;             // the start of a line cut at the end of a piece
  std::optional<char> line_end_;  // '\n' or '\r', once the first line end is seen
  std::size_t lines_ = 0;
};

}  // namespace tomvela::analysis
