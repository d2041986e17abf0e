// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tomvela-cli's usage lines and --help text, in the language of Translate()
// (core/text/translation.h). The texts are Japanese where they are written,
// marked with context "Cli"; their English is in translations/tomvela_en.ts.
//
// Each option is one row of kOptionHelp: a new option adds a row (and its
// English to the .ts), and --help shows it in its place:
//   {"--step", "数値", "増分値", "V", "0.1", "--step 0.01"}
// is shown under English as
//   --step NUMBER
//       Sweep step. Unit: V. Default: 0.1. Example: --step 0.01

#include <span>
#include <string>

namespace tomvela::cli {

struct OptionHelp {
  const char* names;          // "--step", "-h, --help"
  const char* value;          // a marked name for the value, or "" for none
  const char* description;    // marked
  const char* unit;           // as written in every language ("V", "cm^-3"), or ""
  const char* default_value;  // marked when it is words, or "" for none
  const char* example;        // a whole command line fragment, or ""
};

std::span<const OptionHelp> OptionHelps();

// The usage lines, ending in a newline:
//   "使い方: tomvela-cli --nd 数値 ...\n" (Japanese)
//   "usage: tomvela-cli --nd NUMBER ...\n" (English)
std::string Usage();

// Usage(), a line on what the tool does, every option of OptionHelps(), then
// the material names --eps takes under --analyze with their source.
std::string Help();

}  // namespace tomvela::cli
