// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tomvela-cli --analyze: read each measured file, analyse every curve, then
// write the profile and summary files (atomically) and print the report, text
// or JSON, on standard output (on standard error when a table goes to
// standard output). Every file is read and analysed before anything is
// written, so a refusal leaves no output behind.
// Exit status: 0 done; 1 a file could not be read or analysed, a value did
// not convert or is not usable, an output could not be written (the message
// on standard error, never a NaN or inf printed); 2 a usage error.
//
//   RunAnalyze({"--analyze", "cigs-303K.txt", "--eps", "10", "--from", "0", "--to", "0.4"})
//     -> 0, the text report on out

#include <iosfwd>
#include <string>
#include <vector>

namespace tomvela::cli {

int RunAnalyze(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tomvela::cli
