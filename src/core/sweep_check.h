#pragma once
// The check of the three sweep texts (start, end, step, in volts), in this
// order; the first that fails gives its message:
//   1 start not empty                       "測定開始電圧が正しくありません"
//   2 end not empty, and start < end        "測定終了電圧が正しくありません"
//     (converts end, then start)
//   3 step not empty, and step > 0          "増分値が正しくありません"
//   4 start + step <= end, the sum in extended precision (64-bit significand),
//     not rounded to double                 "変化電圧の設定が正しくありません"
//     (converts end, start, step)
//   5 at most kMaxSweepPoints points        "測定点の数が多すぎます"
// A text only counts as empty when it is "": blanks go to the conversion,
// which throws the conversion error (error.h) naming the text.
//   ("-10", "0.59", "0.1")  -> accepted (106 points)
//   ("0.49", "0.59", "0.1") -> "変化電圧の設定が正しくありません"
//   ("abc", "", "1")        -> "測定終了電圧が正しくありません" (no conversion error)

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_parse.h"

namespace tomvela {

inline constexpr std::size_t kMaxSweepPoints = 10'000'000;

struct SweepTexts {
  std::string start;  // the settings window's Edit1
  std::string end;    // Edit2
  std::string step;   // Edit3
};

// nullopt when accepted, otherwise the refusal message.
std::optional<std::string_view> CheckSweepTexts(const SweepTexts& texts, NumberFormat format);

// The points of the running-sum sweep v = start, v + step, ... while v < end,
// counted up to limit + 1. A sweep whose voltage stops increasing (v + step
// rounds back to v) ends after that point, as the run ends it.
//   SweepPointCount(-10, 0.59, 0.1, 100) -> 106
//   SweepPointCount(0, 1, 0.5, 100)      -> 2
//   SweepPointCount(1e20, 2e20, 1, 100)  -> 1
std::size_t SweepPointCount(double start, double end, double step, std::size_t limit);

}  // namespace tomvela
