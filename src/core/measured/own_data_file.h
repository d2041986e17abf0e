// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// This program's own C-V and 1/C²-V data files (characteristic_log.h): line 1
// "0" (C-V) or "1" (1/C²-V), lines 2-5 Nd, es, Vd and S, lines 6-11 the
// legend in Shift-JIS (or UTF-8), then one point a line, "V<blanks>value".
// A 1/C²-V file's values become C = 1/sqrt(value).
//
//   JudgeOwnHead({"0", "1E15", "10", "0.6", "1E-6", <legend line 1>}) -> kOwn
//   JudgeOwnHead({"0", "1E15"})                                      -> kUndecided
//   JudgeOwnHead({"V,C"})                                            -> kNotOwn
//
//   head above, then "-10                2.58662269786919E-17"
//     -> facts {donor_density_cm3 1e15, permittivity 10, diffusion_potential_v
//        0.6, area_mm2 1e-6}, one curve {V -10, C 2.58662269786919e-17}
// Points whose value is not a finite number above zero (or, in a 1/C²-V
// file, whose C is not finite) are dropped and counted.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured/measured_data.h"

namespace tomvela::analysis {

// The lines that decide whether a file is one of ours.
inline constexpr std::size_t kOwnHeadLines = 6;

enum class HeadVerdict { kOwn, kNotOwn, kUndecided };

// first_lines: the file's first lines (up to kOwnHeadLines), in its bytes.
HeadVerdict JudgeOwnHead(const std::vector<std::string>& first_lines);

class OwnDataFile {
 public:
  // head: the kOwnHeadLines lines JudgeOwnHead found to be ours.
  OwnDataFile(std::string file_name, const std::vector<std::string>& head);

  // The lines after the head.
  void TakeLine(std::string_view line);
  MeasuredFile Finish();

 private:
  std::string file_name_;
  bool inverse_square_ = false;
  std::size_t legend_lines_left_ = 0;
  MeasuredFile file_;
  std::vector<std::string_view> fields_;
};

}  // namespace tomvela::analysis
