// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text from outside (a file's name) as one CSV cell or one comment line, so
// that it cannot change the table's shape or run in a spreadsheet.
//
// CsvCell: a text a spreadsheet would take as a formula (it starts with "=",
// "+", "-", "@", a tab or a carriage return, and is not a number) is
// neutralised by a leading "'"; a cell holding a comma, a quote or a line
// end is then quoted, its quotes doubled (RFC 4180).
//   CsvCell("a.txt")      -> a.txt
//   CsvCell("a,b.txt")    -> "a,b.txt"
//   CsvCell("say \"hi\"") -> "say ""hi"""
//   CsvCell("=1+2")       -> '=1+2
//   CsvCell("-1.5e3")     -> -1.5e3        (a number stays a number)
//   CsvCell("a\nb")       -> "a
//                            b"
// With another separator (a tab-separated table) the same, the quoting for
// that separator:
//   CsvCell("=a,b.txt", '\t') -> '=a,b.txt
//
// QuotedField: the quoting alone, for a table separated by any character: a
// field holding the separator, a quote or a line end goes in double quotes,
// its quotes doubled; no formula is neutralised.
//   QuotedField("a,b.csv", ',')  -> "a,b.csv" in quotes
//   QuotedField("a,b.csv", '\t') -> a,b.csv
//   QuotedField("=1+2", ',')     -> =1+2
//
// CsvCommentLine: "# " and the text on one line, a line end in it written as
// "\n" or "\r", with its own "\n" at the end.
//   CsvCommentLine("a\nb.txt sweep 1") -> "# a\\nb.txt sweep 1\n"

#include <string>
#include <string_view>

namespace tomvela {

std::string CsvCell(std::string_view text, char separator = ',');
std::string QuotedField(std::string_view text, char separator);
std::string CsvCommentLine(std::string_view text);

}  // namespace tomvela
