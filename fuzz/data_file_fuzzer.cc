// SPDX-License-Identifier: GPL-3.0-or-later
// The data file reader. For any bytes: no crash; the parameters, when there
// are any, are finite and are what a plain reference reads (the longest
// numeric prefix converted by strtod, a failure sticking, a number beyond the
// largest double read as it when not beyond its 15-digit text); and the same
// bytes given a few at a time read the same, the reading stopping where the
// reader says the rest changes nothing.
//
// Input: the file's bytes; the first byte also sets the size of the pieces.

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/files.h"
#include "fuzz_check.h"
#include "largest_text_reference.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One formatted read; false (and target untouched) on failure.
bool ReferenceExtract(std::string_view text, std::size_t& position, double& target) {
  std::size_t i = position;
  while (i < text.size() && IsSpace(text[i])) ++i;
  const std::size_t begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  const std::string number(text.substr(begin, i - begin));
  char* end = nullptr;
  double value = std::strtod(number.c_str(), &end);  // the "C" locale: "."
  FUZZ_CHECK(end == number.c_str() + number.size(), "reference number %s", number.c_str());
  if (std::isinf(value)) {
    if (!fuzz_reference::NotBeyondLargestText(number)) return false;
    value = std::copysign(DBL_MAX, value);
  }
  position = i;
  target = value;
  return true;
}

std::optional<std::array<double, 4>> Reference(std::string_view text) {
  std::size_t position = 0;
  double code = 0;
  double value = 0;
  if (!ReferenceExtract(text, position, code) || !ReferenceExtract(text, position, value)) {
    return std::nullopt;
  }
  std::array<double, 4> parameters{value, 0, 0, 0};
  bool failed = false;
  for (std::size_t i = 1; i < 4; ++i) {
    failed = failed || !ReferenceExtract(text, position, value);
    parameters[i] = value;
  }
  return parameters;
}

bool SameHead(const tomvela::DataFileHead& a, const tomvela::DataFileHead& b) {
  if (a.parameters.has_value() != b.parameters.has_value()) return false;
  if (!a.parameters) return true;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!SameBits((*a.parameters)[i], (*b.parameters)[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tomvela::DataFileHead head = tomvela::ParseDataFileHead(text);

  const auto expected = Reference(text);
  FUZZ_CHECK(expected.has_value() == head.parameters.has_value(), "has parameters %d, reference %d",
             head.parameters.has_value(), expected.has_value());
  if (head.parameters) {
    for (std::size_t i = 0; i < 4; ++i) {
      const double got = (*head.parameters)[i];
      FUZZ_CHECK(std::isfinite(got), "parameter %zu: %g", i, got);
      FUZZ_CHECK(SameBits(got, (*expected)[i]), "parameter %zu: %.17g, reference %.17g", i, got,
                 (*expected)[i]);
    }
  }

  // Pieces of 1 to 8 bytes, as reads from a file would give them, until the
  // reader has what it needs.
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 8;
  tomvela::DataFileHeadReader reader;
  for (std::size_t at = 0; at < size && reader.Take(text.substr(at, piece)); at += piece) {
  }
  const tomvela::DataFileHead pieced = reader.Finish();
  FUZZ_CHECK(SameHead(pieced, head), "read in pieces of %zu bytes, the head differs", piece);
  return 0;
}
