// SPDX-License-Identifier: GPL-3.0-or-later
// The field text conversion. For any text: no crash; an accepted value is
// finite; spaces around the text change nothing; TextToFloat throws exactly
// when ParseFloat refuses; and the result agrees, bit for bit, with a plain
// reference that reads the grammar character by character and converts with
// strtod (up to 1.79769313486232E308 beyond the largest double reading as it).
//
// Input: byte 0 chooses the decimal separator ("." or ","), the rest is the text.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors/errors.h"
#include "core/text/text.h"
#include "fuzz_check.h"
#include "largest_text_reference.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// nullopt for a text the conversion must refuse. The fuzzer runs in the "C"
// locale, so strtod takes ".".
std::optional<double> Reference(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::string plain;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  plain += '0';  // so that "." and ".5" read as "0." and "0.5"
  bool mantissa = false;
  while (i < n && IsDigit(text[i])) plain += text[i++], mantissa = true;
  if (i < n && text[i] == separator) {
    plain += '.';
    mantissa = true;
    ++i;
    while (i < n && IsDigit(text[i])) plain += text[i++];
  }
  if (!mantissa) return std::nullopt;
  long exponent = 0;
  bool negative_exponent = false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  plain += 'e' + std::to_string(negative_exponent ? -exponent : exponent);

  char* end = nullptr;
  const double value = std::strtod(plain.c_str(), &end);
  FUZZ_CHECK(end == plain.c_str() + plain.size(), "reference text %s", plain.c_str());
  if (std::isinf(value)) {  // beyond a double's range
    if (!fuzz_reference::NotBeyondLargestText(plain)) return std::nullopt;
    return std::copysign(DBL_MAX, value);
  }
  return value;  // below it: 0 or a subnormal
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tomvela::NumberFormat format{(data[0] & 1) != 0 ? ',' : '.'};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string shown(text);

  const tomvela::ParseResult result = tomvela::ParseFloat(text, format);
  if (result) FUZZ_CHECK(std::isfinite(result.value), "\"%s\" -> %g", shown.c_str(), result.value);

  const tomvela::ParseResult padded = tomvela::ParseFloat("  " + shown + " ", format);
  FUZZ_CHECK(padded.ok == result.ok && (!result || SameBits(padded.value, result.value)),
             "\"%s\" -> %d %.17g, with spaces %d %.17g", shown.c_str(), result.ok, result.value,
             padded.ok, padded.value);

  bool threw = false;
  try {
    const double value = tomvela::TextToFloat(text, format);
    FUZZ_CHECK(result && SameBits(value, result.value), "\"%s\"", shown.c_str());
  } catch (const tomvela::Error&) {
    threw = true;
  }
  FUZZ_CHECK(threw == !result, "\"%s\": TextToFloat threw %d, ParseFloat ok %d", shown.c_str(),
             threw, result.ok);

  const std::optional<double> expected = Reference(text, format.decimal_separator);
  FUZZ_CHECK(expected.has_value() == result.ok && (!expected || SameBits(*expected, result.value)),
             "\"%s\" (separator %c) -> %d %.17g, reference %d %.17g", shown.c_str(),
             format.decimal_separator, result.ok, result.value, expected.has_value(),
             expected.value_or(0));
  return 0;
}
