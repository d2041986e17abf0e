// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/stream_number_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "core/text/characters.h"
#include "core/text/largest_double_text.h"

namespace tomvela {
namespace {

// Reads decimal numbers one character at a time, so a number may be split anywhere between two
// pieces of text. Take feeds TakeChar, a state machine on step_ that collects digits and powers in
// the members. At the first character that cannot go on the number, or at the end of the text, End
// chooses between Finish, which converts and resets for the next number, and Fail, which makes the
// reader fail from then on.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Powers of ten are counted up to this, far past where any double lies, so
// that no count of digits or exponent text overflows.
constexpr long long kPowerLimit = 1'000'000'000'000'000;
// 0.1 x 10^kOverflowPower is beyond every double, 0.9... x 10^kZeroPower
// below half the smallest subnormal.
constexpr long long kOverflowPower = 310;
constexpr long long kZeroPower = -400;

}  // namespace

std::optional<NumberRead> StreamNumberReader::Take(std::string_view& text) {
  if (failed_) return Fail();
  std::size_t i = 0;
  // Blanks run long in odd files: past them without the step machinery.
  if (step_ == Step::kBlanks) {
    while (i < text.size() && IsSpace(text[i])) ++i;
  }
  for (; i < text.size(); ++i) {
    if (!TakeChar(text[i])) {
      // The refused character stays at the front of text, because the next read has to start at
      // it.
      text.remove_prefix(i);
      return End();
    }
  }
  // The number may go on in the next piece, so it stays undecided, with its progress held in the
  // members.
  text = {};
  return std::nullopt;
}

bool StreamNumberReader::TakeChar(char c) {
  switch (step_) {
    case Step::kBlanks:
      if (IsSpace(c)) return true;
      if (IsSign(c)) {
        negative_ = c == '-';
        step_ = Step::kSign;
        return true;
      }
      [[fallthrough]];
    case Step::kSign:
      if (IsDigit(c)) {
        step_ = Step::kInteger;
        TakeMantissaDigit(c, false);
        return true;
      }
      // A point is taken before it is known whether digits follow; for a lone "." or "-." End then
      // fails because any_mantissa_digit_ is still false.
      if (c == '.') {
        step_ = Step::kFraction;
        return true;
      }
      return false;
    case Step::kInteger:
      if (IsDigit(c)) {
        TakeMantissaDigit(c, false);
        return true;
      }
      if (c == '.') {
        step_ = Step::kFraction;
        return true;
      }
      if (IsExponentMark(c)) {
        step_ = Step::kExponentMark;
        return true;
      }
      return false;
    case Step::kFraction:
      if (IsDigit(c)) {
        TakeMantissaDigit(c, true);
        return true;
      }
      if (IsExponentMark(c) && any_mantissa_digit_) {
        step_ = Step::kExponentMark;
        return true;
      }
      return false;
    case Step::kExponentMark:
      if (IsSign(c)) {
        exponent_negative_ = c == '-';
        step_ = Step::kExponentSign;
        return true;
      }
      [[fallthrough]];
    case Step::kExponentSign:
      if (IsDigit(c)) {
        step_ = Step::kExponentDigits;
        TakeExponentDigit(c);
        return true;
      }
      return false;
    case Step::kExponentDigits:
      if (IsDigit(c)) {
        TakeExponentDigit(c);
        return true;
      }
      return false;
  }
  return false;
}

NumberRead StreamNumberReader::End() {
  if (failed_) return Fail();
  switch (step_) {
    case Step::kBlanks:
    case Step::kSign:
      return Fail();
    case Step::kFraction:
      if (!any_mantissa_digit_) return Fail();
      return Finish();
    case Step::kInteger:
    case Step::kExponentDigits:
      return Finish();
    case Step::kExponentMark:
    case Step::kExponentSign: {
      // The number ends before the mark, where the next read starts and fails.
      const NumberRead read = Finish();
      // The mark has already been taken from text, perhaps with an earlier piece, and cannot be
      // put back. Set after Finish, whose reset would clear it.
      failed_ = true;
      return read;
    }
  }
  return Fail();
}

void StreamNumberReader::TakeMantissaDigit(char digit, bool in_fraction) {
  any_mantissa_digit_ = true;
  // "0.05" lowers point_power_ to -1 at the zero after the point and keeps "5": 0.5 x 10^-1.
  if (digit_count_ == 0 && digit == '0') {
    // A leading zero: after the point it moves the first digit down.
    if (in_fraction) point_power_ = std::max(point_power_ - 1, -kPowerLimit);
    return;
  }
  if (digit_count_ < kKeptDigits) {
    digits_[digit_count_++] = digit;
  } else if (digit != '0') {
    dropped_nonzero_ = true;
  }
  // Dropped digits before the point count here too, as they still scale the value. "12.5" keeps
  // "125" with point_power_ 2: 0.125 x 10^2.
  if (!in_fraction) point_power_ = std::min(point_power_ + 1, kPowerLimit);
}

void StreamNumberReader::TakeExponentDigit(char digit) {
  // exponent_ is at most 10^15 before the step, so ten times it plus a digit fits in long long
  // before the cap applies.
  exponent_ = std::min(exponent_ * 10 + (digit - '0'), kPowerLimit);
}

NumberRead StreamNumberReader::Finish() {
  const NumberRead read = Convert();
  const bool failed = failed_;
  *this = StreamNumberReader();
  // The reset has cleared failed_; a number beyond the range sets it again, so that later reads
  // fail as well.
  failed_ = failed || !read.ok;
  return read;
}

NumberRead StreamNumberReader::Fail() {
  *this = StreamNumberReader();
  failed_ = true;
  return {};
}

NumberRead StreamNumberReader::Convert() const {
  const double zero = negative_ ? -0.0 : 0.0;
  // Only zeros were read, so the exponent does not matter: "0e999" is 0 and "-0" keeps its sign.
  if (digit_count_ == 0) return {true, zero};
  const long long power = point_power_ + (exponent_negative_ ? -exponent_ : exponent_);
  const std::string_view digits(digits_.data(), digit_count_);
  const auto beyond_largest = [&]() -> NumberRead {
    // power - 1 is the exponent of the first digit: 0.d1d2 x 10^power equals d1.d2 x 10^(power -
    // 1).
    if (!NotBeyondLargestDoubleText(digits, "", dropped_nonzero_, power - 1)) return {};
    const double largest = std::numeric_limits<double>::max();
    return {true, negative_ ? -largest : largest};
  };
  if (power >= kOverflowPower) return beyond_largest();
  if (power <= kZeroPower) return {true, zero};

  // "0.<digits>[1]e<power>": a dropped nonzero digit stands as a 1 after the
  // kept ones, which rounds the same way as all of them would.
  std::array<char, kKeptDigits + 16> text;
  // The two range checks above leave power between -399 and 309, at most 4 characters. With "0.",
  // 800 digits, the "1" and the "e" that makes 808 of the 816 places.
  char* out = text.data();
  *out++ = '0';
  *out++ = '.';
  out = std::copy(digits.begin(), digits.end(), out);
  if (dropped_nonzero_) *out++ = '1';
  *out++ = 'e';
  out = std::to_chars(out, text.data() + text.size(), power).ptr;

  double value = 0;
  const std::from_chars_result result = std::from_chars(text.data(), out, value);
  // from_chars reports too large and too small with the same code, so the sign of power tells them
  // apart: "2e308" has power 309, "1e-350" has -349.
  if (result.ec == std::errc::result_out_of_range) {
    return power > 0 ? beyond_largest() : NumberRead{true, zero};
  }
  if (result.ec != std::errc() || result.ptr != out) return {};
  return {true, negative_ ? -value : value};
}

}  // namespace tomvela
