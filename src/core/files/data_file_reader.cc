#include "core/files/data_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <system_error>

#include <sys/stat.h>

namespace tomvela {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Prefix {
  std::size_t length;   // of the longest prefix that forms a number, 0 if none
  std::size_t scanned;  // bytes looked at to decide it
};

Prefix NumberPrefix(std::string_view s) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - start;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa_digits = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa_digits += digits();
  }
  if (mantissa_digits == 0) return {0, i};
  std::size_t number_end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() > 0) number_end = i;
  }
  return {number_end, i};
}

// Where the first significant digit of a number text stands: the value lies
// in [10^(m-1), 10^m). Only asked of texts from_chars found out of range, so
// there is a nonzero digit.
long DecimalMagnitude(std::string_view number) {
  long integer_digits = 0;
  long leading_zeros = 0;
  bool seen_point = false, seen_nonzero = false;
  std::size_t i = 0;
  for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.' || number[i] == '-'); ++i) {
    const char c = number[i];
    if (c == '-') continue;
    if (c == '.') {
      seen_point = true;
    } else if (!seen_nonzero && c == '0') {
      if (seen_point) ++leading_zeros;
    } else {
      seen_nonzero = true;
      if (!seen_point) ++integer_digits;
    }
  }
  long exponent = 0;
  if (i < number.size()) {  // 'e' or 'E', a sign, digits
    std::string_view digits = number.substr(i + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000L);
    if (negative) exponent = -exponent;
  }
  return (integer_digits > 0 ? integer_digits : -leading_zeros) + exponent;
}

// from_chars takes no "+"; forms like "5." are fine for it.
bool ConvertNumber(std::string_view number, double& value) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double result = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (error == std::errc::result_out_of_range) {
    // Below the smallest double reads as zero; beyond the largest is no number.
    if (DecimalMagnitude(number) > 0) return false;
    value = number.front() == '-' ? -0.0 : 0.0;
    return true;
  }
  if (error != std::errc() || end != number.data() + number.size()) return false;
  value = result;
  return true;
}

// The head of a data file is five short lines: read it in pieces and stop as
// soon as more bytes could not change what the five reads give, so a data
// file of a hundred megabytes is not read whole.
constexpr std::size_t kReadPiece = 64 * 1024;

}  // namespace

bool NumberExtractor::Extract(double& target) {
  if (failed_) return false;
  while (position_ < text_.size() && IsSpace(text_[position_])) ++position_;
  std::string_view rest = text_.substr(position_);
  Prefix prefix = NumberPrefix(rest);
  std::size_t length = prefix.length;
  if (prefix.scanned == rest.size()) touched_end_ = true;
  double value = 0;
  if (length == 0 || !ConvertNumber(rest.substr(0, length), value)) {
    failed_ = true;
    return false;
  }
  position_ += length;
  target = value;
  return true;
}

DataFileHead ParseDataFileHead(std::string_view text) {
  NumberExtractor numbers(text);
  double code = 0;
  double value = 0;
  DataFileHead head;
  if (!numbers.Extract(code) || !numbers.Extract(value)) {
    head.touched_end = numbers.touched_end();
    return head;
  }
  std::array<double, 4> parameters{};
  parameters[0] = value;
  for (std::size_t i = 1; i < parameters.size(); ++i) {
    numbers.Extract(value);  // a failure keeps the last value read
    parameters[i] = value;
  }
  head.parameters = parameters;
  head.touched_end = numbers.touched_end();
  return head;
}

std::optional<DataFileHead> ReadDataFileHead(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  struct stat info {};
  if (fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  std::string text;
  for (;;) {
    std::size_t old_size = text.size();
    text.resize(old_size + kReadPiece);
    std::size_t got = std::fread(text.data() + old_size, 1, kReadPiece, file.get());
    if (std::ferror(file.get())) return std::nullopt;
    text.resize(old_size + got);
    DataFileHead head = ParseDataFileHead(text);
    if (!head.touched_end || got < kReadPiece) return head;
  }
}

}  // namespace tomvela
