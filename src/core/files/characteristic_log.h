// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log of one characteristic: the record of a run that becomes a data file.
//
// Lines, once a run has written its header and N points (11 + N lines):
//    1  "0" (C-V) or "1" (1/C²-V)
//    2  donor density Nd as entered          e.g. "1E15"
//    3  relative permittivity               e.g. "10"
//    4  diffusion potential Vd              e.g. "0.6"
//    5  electrode area S as entered         e.g. "1E-6"
//    6-11  the six legend lines (kLegendLines)
//   12- point lines: V, 16 spaces, value    e.g. "-10" + 16 spaces + "2.58662269786919E-17"
// Numbers are general float texts with "." (float_format.h). The file text is
// every line in Shift-JIS followed by CR LF; an empty log is 0 bytes.
//
// Points are kept as numbers and rendered when the text is asked for, so a
// log holds 16 bytes per point however long its lines are.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/model/model.h"

namespace tomvela {

inline constexpr std::array<std::string_view, 6> kLegendLines = {
    "上記の値は、順に以下の値を示しています。",
    "0:C-V特性、1:1/C^2-V特性",
    "ドナー密度Nd:[1/cm^3]",
    "半導体の比誘電率εs:[単位なし]",
    "拡散電位Vd:[V]",
    "電極面積S:[mm^2]",
};
inline constexpr std::size_t kHeaderLines = 5 + kLegendLines.size();
inline constexpr std::string_view kColumnGap = "                ";  // 16 spaces

struct LogPoint {
  double voltage;
  double value;
};

class CharacteristicLog {
 public:
  void Clear();
  // Appends lines 1 to 11. Called once, on an empty log.
  void WriteHeader(Characteristic code, const JunctionParameters& parameters);
  // Appends one point line; only after the header.
  void WritePoint(double voltage, double value);
  // Room for this many points in one allocation.
  void Reserve(std::size_t points);

  bool empty() const { return !header_; }
  std::size_t LineCount() const;
  // Line i (0-based) in UTF-8 without its line end.
  //   after WriteHeader(Cv, {1e15, 10, 0.6, 1e-6}): Line(0) -> "0", Line(1) -> "1E15"
  std::string Line(std::size_t index) const;
  const std::vector<LogPoint>& points() const { return points_; }

  // The file text (Shift-JIS, CR LF after every line), handed to sink in
  // pieces of about a megabyte.
  void WriteText(const ByteSink& sink) const;
  std::string Text() const;

 private:
  struct Header {
    Characteristic code;
    JunctionParameters parameters;
  };
  std::optional<Header> header_;
  std::vector<LogPoint> points_;
};

// Writes the log's text to path through the atomic save (atomic_file.h):
// throws its Error, such as "ファイル <path> を作成できません" or
// "ストリームへの書き込みエラー", and then the old file is untouched.
void SaveLogToFile(const CharacteristicLog& log, const std::string& path);

}  // namespace tomvela
