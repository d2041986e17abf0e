// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/float_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace tomvela {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kLowest15 = 100000000000000;  // 1E14
constexpr std::uint64_t kBeyond15 = 10 * kLowest15;   // 1E15

// A finite nonzero magnitude after rounding: 0.d1 d2 ... d15 x 10^exponent,
// with digits = d1 d2 ... d15 as an integer, kLowest15 <= digits < kBeyond15.
struct Rounded {
  std::uint64_t digits;
  int exponent;
};

// The plain exact way: std::to_chars gives the correctly rounded 18 digits
// (ties to even), and the 16th of them decides the half-up rounding to 15.
Rounded RoundExact(double magnitude) {
  // "d.ddddddddddddddddde+xx": digit 1 at [0], digits 2 to 18 at [2..18].
  char text[32];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 2; i <= kSignificantDigits; ++i) {
    digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  int exponent = 0;
  std::from_chars(text + 21, written.ptr, exponent);
  if (text[20] == '-') exponent = -exponent;
  Rounded rounded{digits, exponent + 1};
  if (text[kSignificantDigits + 1] >= '5') ++rounded.digits;
  if (rounded.digits == kBeyond15) {
    rounded.digits = kLowest15;
    ++rounded.exponent;
  }
  return rounded;
}

// 10^k as a 64-bit significand and a binary exponent: 10^k is nearest to
// significand x 2^exponent, with 2^63 <= significand < 2^64.
struct Power {
  std::uint64_t significand;
  int exponent;
};

// Wide enough for every scale the 15 leading digits of a double need (the
// largest double -294, the smallest subnormal 338) and for every decade a
// double lies in (-324 to 308), with room to spare.
constexpr int kMinPower = -330;
constexpr int kMaxPower = 345;

// A nonnegative big integer for building the powers at compile time.
struct BigNumber {
  static constexpr int kLimbs = 32;  // room for 2^1000
  std::uint32_t limbs[kLimbs] = {};

  constexpr int BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (limbs[i] != 0) return 32 * i + static_cast<int>(std::bit_width(limbs[i]));
    }
    return 0;
  }
  constexpr bool Bit(int i) const { return i >= 0 && ((limbs[i / 32] >> (i % 32)) & 1) != 0; }
  constexpr void MultiplyBy5() {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      carry += std::uint64_t{limb} * 5;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }
  constexpr void DivideBy5() {
    std::uint64_t remainder = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
      const std::uint64_t dividend = remainder << 32 | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(dividend / 5);
      remainder = dividend % 5;
    }
  }
  // The leading 64 bits, rounded to nearest (bits below count as set when
  // inexact_below), as number ~ significand x 2^exponent.
  constexpr Power Leading64(bool inexact_below) const {
    const int length = BitLength();
    std::uint64_t significand = 0;
    for (int i = 1; i <= 64; ++i) significand = significand << 1 | (Bit(length - i) ? 1 : 0);
    bool sticky = inexact_below;
    for (int i = 0; i < length - 65; ++i) sticky = sticky || Bit(i);
    Power power{significand, length - 64};
    if (Bit(length - 65) && (sticky || (significand & 1) != 0) && ++power.significand == 0) {
      power.significand = std::uint64_t{1} << 63;
      ++power.exponent;
    }
    return power;
  }
};

struct PowerTable {
  Power powers[kMaxPower - kMinPower + 1];
  constexpr const Power& operator[](int k) const { return powers[k - kMinPower]; }
};

constexpr PowerTable MakePowerTable() {
  PowerTable table{};
  // 10^k = 5^k x 2^k.
  BigNumber five_to_k;
  five_to_k.limbs[0] = 1;
  for (int k = 0; k <= kMaxPower; ++k) {
    Power power = five_to_k.Leading64(false);
    power.exponent += k;
    table.powers[k - kMinPower] = power;
    five_to_k.MultiplyBy5();
  }
  // 10^-j = 2^N / 5^j x 2^-j; dividing 2^N by 5 j times, each time rounding
  // down, gives floor(2^N / 5^j), which keeps more than 64 bits for every j.
  constexpr int kN = 32 * BigNumber::kLimbs - 32;
  BigNumber quotient;
  quotient.limbs[kN / 32] = 1;
  for (int j = 1; j <= -kMinPower; ++j) {
    quotient.DivideBy5();
    Power power = quotient.Leading64(true);  // 2^N is never a multiple of 5^j
    power.exponent -= kN + j;
    table.powers[-j - kMinPower] = power;
  }
  return table;
}

constexpr PowerTable kPowers = MakePowerTable();

static_assert(kPowers[0].significand == std::uint64_t{1} << 63 && kPowers[0].exponent == -63);
static_assert(kPowers[19].significand == 10000000000000000000U && kPowers[19].exponent == 0);
static_assert(kPowers[-1].significand == 0xCCCCCCCCCCCCCCCD && kPowers[-1].exponent == -67);

__extension__ typedef unsigned __int128 UInt128;

// The rounding of RoundExact without the text. With the magnitude scaled by
// 10^k into y in [1E14, 1E15), the 18-digit rounding and then the half-up
// rounding to 15 digits round y up exactly when frac(y) >= 0.4995, and down
// otherwise. The 64-bit power of ten is off by at most 2^-64 relative, so y
// is known to within 2^50 x 2^-64 < 1E-4. Away from a half by more than
// kUnsafeHalfWidth, frac(y) then rounds to nearest just like the exact way;
// the few values (about 0.3%) close to a half go the exact way.
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // 0.5 in 64-bit fraction units
constexpr std::uint64_t kUnsafeHalfWidth = kHalf / 333;  // about 0.0015

bool RoundFast(double magnitude, Rounded& rounded) {
  // magnitude = m x 2^e with 2^63 <= m < 2^64, subnormals included.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int normalize = std::countl_zero(m);
  m <<= normalize;
  e -= normalize;

  // floor((e + 63) x log10(2)) is the decade or one below it; it is one
  // below when 10^(decade+1) lies in the same binade and m reaches it.
  int decade = ((e + 63) * 78913) >> 18;
  const Power& next = kPowers[decade + 1];
  decade += static_cast<int>((next.exponent == e) & (m >= next.significand));
  const int scale = kSignificantDigits - 1 - decade;
  const Power& power = kPowers[scale];

  // y = m x power.significand x 2^-fraction_bits, with 78 to 82 fraction bits
  // when y is in range.
  const UInt128 product = UInt128{m} * power.significand;
  const int fraction_bits = -(e + power.exponent);
  if (fraction_bits <= 64 || fraction_bits >= 128) return false;
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  const std::uint64_t integer = high >> (fraction_bits - 64);
  const std::uint64_t fraction = high << (128 - fraction_bits) | low >> (fraction_bits - 64);
  // Where the power of ten missed the decade's edge: the exact way.
  if (integer < kLowest15 || integer >= kBeyond15) return false;
  if (fraction - (kHalf - kUnsafeHalfWidth) < 2 * kUnsafeHalfWidth) return false;

  rounded.digits = integer + (fraction >> 63);
  rounded.exponent = kSignificantDigits - scale;
  if (rounded.digits == kBeyond15) {
    rounded.digits = kLowest15;
    ++rounded.exponent;
  }
  return true;
}

// Eight decimal digits of v < 1E8 as bytes 0 to 9, the first digit in the
// lowest byte. Each step splits every lane in two (4+4, 2+2, 1+1 digits),
// with the division by 10000, 100 and 10 done by multiplying by a reciprocal,
// which is exact for the lane widths used; the last step leaves the digits
// in reverse order, so the bytes are swapped.
std::uint64_t EightDigits(std::uint64_t v) {
  const std::uint64_t halves = v + (0x100000000 - 10000) * ((v * 0x68db8bb) >> 40);
  const std::uint64_t pairs = halves + (0x10000 - 100) * (((halves * 0x147b) >> 19) & 0x7f0000007f);
  const std::uint64_t digits = pairs + (0x100 - 10) * (((pairs * 0x67) >> 10) & 0xf000f000f000f);
  return __builtin_bswap64(digits);
}

// The digits as text in a 128-bit word, the first in the lowest byte.
UInt128 AsciiDigits(UInt128 digits) {
  constexpr std::uint64_t kAsciiZeros = 0x3030303030303030;
  return digits + (UInt128{kAsciiZeros} << 64 | kAsciiZeros);
}

// The text with the separator put in after the first `at` characters; the
// last character falls off.
UInt128 InsertSeparator(UInt128 text, int at, char separator) {
  const UInt128 head = (UInt128{1} << (8 * at)) - 1;
  return (text & head) | UInt128{static_cast<unsigned char>(separator)} << (8 * at) |
         (text & ~head) << 8;
}

void Store(char* out, UInt128 text) { std::memcpy(out, &text, sizeof text); }

// The text is built in registers and stored 16 bytes at a time, which the
// kMaxGeneralFloatChars bytes of out leave room for in every layout.
char* Layout(char* out, bool negative, Rounded rounded, char separator) {
  // d1 ... d15 and a "0" after them, as bytes 0 to 9.
  const std::uint64_t high = EightDigits(rounded.digits / 100000000);  // "0" d1 ... d7
  const std::uint64_t low = EightDigits(rounded.digits % 100000000);   // d8 ... d15
  const UInt128 digits = AsciiDigits((UInt128{low} << 64 | high) >> 8);
  // Trailing zero digits are the zero bytes at the top of the words.
  const int trailing_zeros = low != 0 ? std::countl_zero(low) / 8 : 8 + std::countl_zero(high) / 8;
  const int count = kSignificantDigits - trailing_zeros;

  out[0] = '-';
  out += negative ? 1 : 0;
  const int e = rounded.exponent;
  if (e >= -3 && e <= 0) {
    // "0.000" and the digits after -e of those zeros.
    const char head[8] = {'0', separator, '0', '0', '0', '0', '0', '0'};
    std::memcpy(out, head, sizeof head);
    Store(out + 2 - e, digits);
    return out + 2 - e + count;
  }
  if (e > 0 && e <= kSignificantDigits) {
    // The digits past count are zeros, so they pad the integer part as is.
    Store(out, InsertSeparator(digits, e, separator));
    return out + (count > e ? count + 1 : e);
  }
  Store(out, InsertSeparator(digits, 1, separator));
  out += count > 1 ? count + 1 : 1;
  *out++ = 'E';
  int power = e - 1;
  if (power < 0) {
    *out++ = '-';
    power = -power;
  }
  if (power >= 100) *out++ = static_cast<char>('0' + power / 100);
  if (power >= 10) *out++ = static_cast<char>('0' + power / 10 % 10);
  *out++ = static_cast<char>('0' + power % 10);
  return out;
}

char* Append(char* out, const char* text, std::size_t count) {
  std::memcpy(out, text, count);
  return out + count;
}

// Zero and the non-finite values; nullptr for every other value.
char* WriteZeroOrNonFinite(char* out, double value) {
  if (std::isnan(value)) return Append(out, "NAN", 3);
  if (std::isinf(value)) return value < 0 ? Append(out, "-INF", 4) : Append(out, "INF", 3);
  if (value == 0) return Append(out, "0", 1);
  return nullptr;
}

}  // namespace

char* FormatGeneralTo(char* out, double value, NumberFormat format) {
  if (char* end = WriteZeroOrNonFinite(out, value)) return end;
  const double magnitude = std::fabs(value);
  Rounded rounded;
  if (!RoundFast(magnitude, rounded)) rounded = RoundExact(magnitude);
  return Layout(out, std::signbit(value), rounded, format.decimal_separator);
}

char* FormatGeneralExactTo(char* out, double value, NumberFormat format) {
  if (char* end = WriteZeroOrNonFinite(out, value)) return end;
  return Layout(out, std::signbit(value), RoundExact(std::fabs(value)),
                format.decimal_separator);
}

std::string FormatGeneral(double value, NumberFormat format) {
  char text[kMaxGeneralFloatChars];
  return std::string(text, FormatGeneralTo(text, value, format));
}

}  // namespace tomvela
