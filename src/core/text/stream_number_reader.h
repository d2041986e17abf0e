// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers read one after another from text that arrives in pieces, the way a
// formatted stream extraction reads them: leading white space (space, tab,
// CR, LF, VT, FF) is skipped, then the longest prefix that forms a decimal
// number (sign, digits, "." and fraction, an exponent "e"/"E" with sign and
// at least one digit) is read, with "." as the decimal point whatever the
// locale. The value is the nearest double; below the smallest subnormal it
// is 0 with the number's sign; beyond the largest double the read fails,
// except up to the largest double's 15-digit text (largest_double_text.h).
// A read fails too where no number starts, or at the end of the text. A
// failure sticks: every later read fails as well.
//
// Memory stays the same however long the text or a number in it: of a number
// only the digits that can decide the double are kept (and whether a nonzero
// one was dropped), and its exponent is counted.
//
//   " 12 -3.5e1x" -> 12, then -35, then a failure at "x"
//   "1e+5"        -> 100000
//   "1e+x 2"      -> 1, then failures (the next read starts at "e")
//   "1e999"       -> a failure;  "-1e-999" -> -0.0
//   "1" + a million "0"s + "E-1000000" -> 1

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tomvela {

struct NumberRead {
  bool ok = false;
  double value = 0;  // when ok
};

class StreamNumberReader {
 public:
  // Goes on with the current read over the front of text and removes from
  // text what it took. Returns the read's outcome once it is decided (the
  // rest of text is then for the next read), or nullopt when all of text was
  // taken and more is needed.
  //   text " 12 5": returns {ok, 12} and leaves text " 5"
  //   text " 1", then " 5": nullopt (text empty), then {ok, 1} leaving " 5"
  std::optional<NumberRead> Take(std::string_view& text);

  // The end of the text: decides the current read (a failure if it had not
  // begun a number).
  //   Take("7"), End() -> {ok, 7};   End() alone -> {failed}
  NumberRead End();

 private:
  enum class Step {
    kBlanks,         // before the number
    kSign,           // after its sign
    kInteger,        // in the digits before the point
    kFraction,       // after the point
    kExponentMark,   // after "e" or "E"
    kExponentSign,   // after the exponent's sign
    kExponentDigits  // in the exponent's digits
  };

  // Digits enough for the double nearest to any decimal to be decided by
  // them and a nonzero digit standing for all dropped ones: the exact
  // midpoints between doubles have at most 767 significant digits.
  static constexpr std::size_t kKeptDigits = 800;

  // False when c cannot go on the number read so far: the read ends before c.
  bool TakeChar(char c);
  void TakeMantissaDigit(char digit, bool in_fraction);
  void TakeExponentDigit(char digit);
  // Ends the read with the number taken, ready for the next one.
  NumberRead Finish();
  NumberRead Fail();
  NumberRead Convert() const;

  bool failed_ = false;
  Step step_ = Step::kBlanks;

  bool negative_ = false;
  bool any_mantissa_digit_ = false;
  // The significant digits from the first nonzero one, as far as kept.
  std::array<char, kKeptDigits> digits_{};
  std::size_t digit_count_ = 0;
  bool dropped_nonzero_ = false;
  // The value is 0.d1d2d3... x 10^(point_power_ + exponent).
  long long point_power_ = 0;
  bool exponent_negative_ = false;
  long long exponent_ = 0;
};

}  // namespace tomvela
