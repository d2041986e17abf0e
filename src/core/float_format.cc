#include "core/float_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// The fast way needs the x87 80-bit long double: a 64-bit significand, so that
// scaling by a power of ten keeps 11 bits more than a double has.
constexpr bool kHaveExtendedLongDouble = std::numeric_limits<long double>::digits == 64 &&
                                         std::numeric_limits<long double>::max_exponent == 16384 &&
                                         std::endian::native == std::endian::little;

// Scales k with 10^k the correctly rounded long double, for every k that puts
// a double's 15 leading digits before the point: the largest double needs
// k = -294, the smallest subnormal k = 338.
constexpr int kMinScale = -300;
constexpr int kMaxScale = 345;
// Decades d with 10^d as the nearest double, for sorting a magnitude into its
// decade. Below the smallest double they read 0; the range check after the
// scaling catches what that sorts wrongly.
constexpr int kMinDecade = -330;
constexpr int kMaxDecade = 310;

struct PowerTables {
  long double scale[kMaxScale - kMinScale + 1];
  double decade[kMaxDecade - kMinDecade + 1];
};

template <typename T>
T PowerOfTen(int k) {
  char text[8] = {'1', 'e'};
  const char* end = std::to_chars(text + 2, text + sizeof text, k).ptr;
  T value = 0;
  // Out of range only for the decades below the smallest double: 0 then.
  std::from_chars(text, end, value);
  return value;
}

const PowerTables& Tables() {
  static const PowerTables tables = [] {
    PowerTables t{};
    for (int k = kMinScale; k <= kMaxScale; ++k) t.scale[k - kMinScale] = PowerOfTen<long double>(k);
    for (int d = kMinDecade; d <= kMaxDecade; ++d) t.decade[d - kMinDecade] = PowerOfTen<double>(d);
    return t;
  }();
  return tables;
}

// The rounding of RoundExact without the text. Scaling the magnitude by 10^k
// gives y in [1E14, 1E15); the 18-digit rounding and then the half-up rounding
// to 15 digits round y up exactly when frac(y) >= 0.4995. The long double y is
// within 1E-4 of the true product (two roundings of 2^-64 relative, y < 2^50),
// so when y is farther than kUnsafeHalfWidth from a half, the nearest integer
// to the long double y is the answer; only y close to a half (about 0.3% of
// values) goes the exact way.
constexpr long double kUnsafeHalfWidth = 0.0015L;
constexpr long double kFifteenDigitsLow = 1e14L;
constexpr long double kFifteenDigitsHigh = 1e15L;

bool RoundFast(double magnitude, Rounded& rounded) {
  if constexpr (!kHaveExtendedLongDouble) {
    return false;
  } else {
    const PowerTables& tables = Tables();
    // floor(log2(magnitude)), subnormals included.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const int log2 = biased != 0 ? biased - 1023 : static_cast<int>(std::bit_width(bits)) - 1 - 1074;
    // floor(log2 * log10(2)) is the decade or one below it.
    int decade = (log2 * 78913) >> 18;
    if (magnitude >= tables.decade[decade + 1 - kMinDecade]) ++decade;
    const int scale = kSignificantDigits - 1 - decade;
    if (scale < kMinScale || scale > kMaxScale) return false;

    const long double y = static_cast<long double>(magnitude) * tables.scale[scale - kMinScale];
    // At a decade's edge the sorting above may miss by one: the exact way.
    if (!(y >= kFifteenDigitsLow && y < kFifteenDigitsHigh)) return false;

    // Adding 2^63 rounds y to the nearest integer n and leaves the 64-bit
    // significand of the sum holding 2^63 + n.
    constexpr long double kTwoTo63 = 0x1p63L;
    const long double shifted = y + kTwoTo63;
    const long double fraction = y - (shifted - kTwoTo63);
    if (std::fabs(fraction) > 0.5L - kUnsafeHalfWidth) return false;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);

    rounded.digits = significand & ~(std::uint64_t{1} << 63);
    rounded.exponent = kSignificantDigits - scale;
    if (rounded.digits == kBeyond15) {
      rounded.digits = kLowest15;
      ++rounded.exponent;
    }
    return true;
  }
}

constexpr char kDigitPairs[201] =
    "00010203040506070809"
    "10111213141516171819"
    "20212223242526272829"
    "30313233343536373839"
    "40414243444546474849"
    "50515253545556575859"
    "60616263646566676869"
    "70717273747576777879"
    "80818283848586878889"
    "90919293949596979899";

char* WritePair(char* out, unsigned pair) {
  std::memcpy(out, kDigitPairs + 2 * pair, 2);
  return out + 2;
}

// Writes the 15 digits of kLowest15 <= digits < kBeyond15.
void Write15Digits(char* out, std::uint64_t digits) {
  auto high = static_cast<unsigned>(digits / 100000000);  // 7 digits
  auto low = static_cast<unsigned>(digits % 100000000);   // 8 digits
  *out++ = static_cast<char>('0' + high / 1000000);
  high %= 1000000;
  out = WritePair(out, high / 10000);
  out = WritePair(out, high / 100 % 100);
  out = WritePair(out, high % 100);
  out = WritePair(out, low / 1000000);
  out = WritePair(out, low / 10000 % 100);
  out = WritePair(out, low / 100 % 100);
  WritePair(out, low % 100);
}

char* Append(char* out, const char* text, int count) {
  std::memcpy(out, text, static_cast<std::size_t>(count));
  return out + count;
}

char* Layout(char* out, bool negative, Rounded rounded, char separator) {
  char digits[kSignificantDigits];
  Write15Digits(digits, rounded.digits);
  int count = kSignificantDigits;
  while (digits[count - 1] == '0') --count;

  if (negative) *out++ = '-';
  const int e = rounded.exponent;
  if (e >= -3 && e <= 0) {
    *out++ = '0';
    *out++ = separator;
    for (int i = 0; i < -e; ++i) *out++ = '0';
    return Append(out, digits, count);
  }
  if (e > 0 && e <= kSignificantDigits) {
    // The digits past count are zeros, so they pad the integer part as is.
    out = Append(out, digits, e);
    if (count > e) {
      *out++ = separator;
      out = Append(out, digits + e, count - e);
    }
    return out;
  }
  *out++ = digits[0];
  if (count > 1) {
    *out++ = separator;
    out = Append(out, digits + 1, count - 1);
  }
  *out++ = 'E';
  int power = e - 1;
  if (power < 0) {
    *out++ = '-';
    power = -power;
  }
  const auto magnitude = static_cast<unsigned>(power);
  if (magnitude >= 100) {
    *out++ = static_cast<char>('0' + magnitude / 100);
    return WritePair(out, magnitude % 100);
  }
  if (magnitude >= 10) return WritePair(out, magnitude);
  *out++ = static_cast<char>('0' + magnitude);
  return out;
}

// Zero and the non-finite values; nullptr for every other value.
char* WriteSpecial(char* out, double value) {
  if (std::isnan(value)) return Append(out, "NAN", 3);
  if (std::isinf(value)) return value < 0 ? Append(out, "-INF", 4) : Append(out, "INF", 3);
  if (value == 0) return Append(out, "0", 1);
  return nullptr;
}

}  // namespace

char* FormatGeneralTo(char* out, double value, NumberFormat format) {
  if (char* end = WriteSpecial(out, value)) return end;
  const double magnitude = std::fabs(value);
  Rounded rounded;
  if (!RoundFast(magnitude, rounded)) rounded = RoundExact(magnitude);
  return Layout(out, std::signbit(value), rounded, format.decimal_separator);
}

char* FormatGeneralExactTo(char* out, double value, NumberFormat format) {
  if (char* end = WriteSpecial(out, value)) return end;
  return Layout(out, std::signbit(value), RoundExact(std::fabs(value)),
                format.decimal_separator);
}

std::string FormatGeneral(double value, NumberFormat format) {
  char text[kMaxGeneralFloatChars];
  return std::string(text, FormatGeneralTo(text, value, format));
}

}  // namespace tomvela
