// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fields of one line of delimited text, and the numbers in them.
//
// The separator of a line is a tab if it holds one, else a semicolon, else a
// comma, else runs of blanks (spaces and tabs). Fields are trimmed of blanks
// and of one pair of enclosing double quotes; empty fields at the end of a
// line (a separator after the last value) are dropped.
//
//   DetectSeparator("V\tC\t")        -> kTab;   SplitFields -> {"V", "C"}
//   DetectSeparator("-1,5;2,3E-9")   -> kSemicolon -> {"-1,5", "2,3E-9"}
//   DetectSeparator("DataValue, 0, 7.4E-11") -> kComma -> {"DataValue", "0", "7.4E-11"}
//   DetectSeparator("  -1   1e-9 ")  -> kBlanks -> {"-1", "1e-9"}
//
// A number field is a decimal or exponent number as a C program writes it,
// with an optional "+" and nothing else around it. A decimal comma is taken
// wherever the comma is not the separator. "nan" and "inf" read as such (the
// caller rejects them); a number beyond the range of a double reads as
// infinity, one below the smallest subnormal as zero.
//
//   ParseNumberField("1.5E-9", false) -> 1.5e-9     ParseNumberField("+2", false) -> 2
//   ParseNumberField("1,5", true)     -> 1.5        ParseNumberField("1,5", false) -> none
//   ParseNumberField("1.5 pF", false) -> none       ParseNumberField("", false)    -> none

#include <optional>
#include <string_view>
#include <vector>

namespace tomvela::analysis {

enum class Separator { kTab, kSemicolon, kComma, kBlanks };

Separator DetectSeparator(std::string_view line);

inline bool AllowsDecimalComma(Separator separator) { return separator != Separator::kComma; }

// Clears fields and fills it with views into line.
void SplitFields(std::string_view line, Separator separator, std::vector<std::string_view>& fields);

std::optional<double> ParseNumberField(std::string_view field, bool decimal_comma);

// Blanks (spaces, tabs) and enclosing double quotes removed from both ends.
std::string_view TrimField(std::string_view field);

}  // namespace tomvela::analysis
