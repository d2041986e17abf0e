// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/csv_cell.h"

#include <charconv>

namespace tomvela {
namespace {

bool IsNumber(std::string_view text) {
  std::string_view digits = text;
  // from_chars takes no leading plus, so one sign is removed here. A second one, as in "+-5",
  // fails the digit test below.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  // from_chars also takes "inf" and "nan", which a spreadsheet reads as names.
  if (digits.empty() ||
      !(digits.front() == '.' || (digits.front() >= '0' && digits.front() <= '9')))
    return false;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text has to be used up: "-1.5e3" is a number, "-1+2" is not. A value out of double's
  // range also counts as no number.
  return error == std::errc() && end == digits.data() + digits.size();
}

// The characters that make a spreadsheet evaluate a cell (the OWASP list).
bool StartsFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string CsvCell(std::string_view text, char separator) {
  std::string cell;
  // The apostrophe makes a spreadsheet show the cell as text: "=A1" becomes "'=A1", while "-5"
  // stays a number.
  if (StartsFormula(text) && !IsNumber(text)) cell += '\'';
  cell += text;
  return QuotedField(cell, separator);
}

std::string QuotedField(std::string_view text, char separator) {
  const char special[] = {separator, '"', '\n', '\r'};
  // The length is passed because the array has no terminating null.
  if (text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos)
    return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A raw line break would end the comment and turn the rest into a data row, so breaks are spelled
// out.
std::string CsvCommentLine(std::string_view text) {
  std::string line = "# ";
  for (const char c : text) {
    if (c == '\n')
      line += "\\n";
    else if (c == '\r')
      line += "\\r";
    else
      line += c;
  }
  return line + "\n";
}

}  // namespace tomvela
