// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the four parameters back from the head of a data file: a code and
// four numbers, each read as a formatted stream extraction reads it
// (stream_number_reader.h: blanks skipped, the longest decimal prefix, "."
// whatever the locale, below the smallest double 0, beyond the largest no
// number). A failed read (end of file, no number there, or a number beyond
// the range of a double) sets a fail state that sticks: every later read
// fails too, and the variable keeps its last value.
//
//   "0\r\n1E15\r\n10\r\n0.6\r\n1E-6\r\n..." -> code 0, {1e15, 10, 0.6, 1e-6}
//   "0\r\n1E15\r\n"                         -> {1e15, 1e15, 1e15, 1e15}
//   "0\r\n1,5\r\n..."                       -> {1, 1, 1, 1} (stops at the comma)
//   "0\r\n1.79769313486232E308\r\n..."      -> {1.7976931348623157e308, ...}
//   "abc" or ""                             -> no parameters (fewer than two numbers)
//
// Only the head is read: reading stops as soon as the five reads are decided,
// so the time goes with the bytes up to there and the memory stays the same
// whatever the file holds (gigabytes of blanks are read through, a number of
// a million digits is read without being kept).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/text.h"

namespace tomvela {

struct DataFileHead {
  // Nd, es, Vd and S; empty when the file does not begin with two numbers.
  std::optional<std::array<double, 4>> parameters;
};

// The head from bytes given a piece at a time.
//   Take("0\n1E1"), Take("5\n10\n"), Take("0.6\n1E-6\n") -> false (decided),
//   Finish() -> {1e15, 10, 0.6, 1e-6}
//   Take("0\n2\n"), Finish() -> {2, 2, 2, 2}
class DataFileHeadReader {
 public:
  // Takes the next bytes. Returns false once the head is decided: later
  // bytes change nothing and need not be read.
  bool Take(std::string_view bytes);
  // The head; the bytes taken are all there is when Take still wanted more.
  DataFileHead Finish();

 private:
  void Record(const NumberRead& read);

  StreamNumberReader numbers_;
  std::size_t reads_ = 0;  // decided so far, the code first
  bool decided_ = false;
  double value_ = 0;  // the last value read
  std::array<double, 4> parameters_{};
  bool has_parameters_ = false;
};

// The parameters from the head of text (the file's bytes).
DataFileHead ParseDataFileHead(std::string_view text);

// Opens and reads path; nullopt when it cannot be opened or read (missing,
// no right) or is no regular file (a folder, a FIFO, a device): opening never
// waits, so a FIFO without a writer is refused at once. Only the head of the
// file is read.
std::optional<DataFileHead> ReadDataFileHead(const std::string& path);

}  // namespace tomvela
