#pragma once
// Reading the four parameters back from the head of a data file.
//
// Numbers are taken the way a formatted stream extraction takes them: leading
// white space (space, tab, CR, LF, VT, FF) is skipped, then the longest prefix
// that forms a decimal number (sign, digits, "." and fraction, an exponent
// "e"/"E" with sign and at least one digit) is read, with "." as the decimal
// point whatever the locale. A failed read (end of file, no number there, or a
// number beyond the range of a double) sets a fail state that sticks: every
// later read fails too, and the variable keeps its last value.
//
//   "0\r\n1E15\r\n10\r\n0.6\r\n1E-6\r\n..." -> code 0, {1e15, 10, 0.6, 1e-6}
//   "0\r\n1E15\r\n"                         -> {1e15, 1e15, 1e15, 1e15}
//   "0\r\n1,5\r\n..."                       -> {1, 1, 1, 1} (stops at the comma)
//   "abc" or ""                             -> no parameters (fewer than two numbers)

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tomvela {

// Reads numbers from text with the rules above.
class NumberExtractor {
 public:
  explicit NumberExtractor(std::string_view text) : text_(text) {}
  // On success stores the number in target and returns true; on failure
  // leaves target alone and returns false, now and on every later call.
  bool Extract(double& target);
  bool failed() const { return failed_; }
  // True once a read looked at the last byte: more text could have changed it.
  bool touched_end() const { return touched_end_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  bool failed_ = false;
  bool touched_end_ = false;
};

struct DataFileHead {
  // Nd, es, Vd and S; empty when the file does not begin with two numbers.
  std::optional<std::array<double, 4>> parameters;
  // The reads reached the end of the text given (see touched_end()).
  bool touched_end = false;
};

// The parameters from the head of text (the file's bytes).
DataFileHead ParseDataFileHead(std::string_view text);

// Opens and reads path; nullopt when it cannot be opened or read (missing,
// a folder, no right). Only the head of the file is read.
std::optional<DataFileHead> ReadDataFileHead(const std::string& path);

}  // namespace tomvela
