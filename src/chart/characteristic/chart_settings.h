// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stored settings that tell the two characteristic charts apart. Every
// other look (font, colours, frame, line) is shared and lives in the chart.

#include <string_view>

#include "core/language/language.h"

namespace tomvela {

// Both charts are this size on the window and in a saved picture.
inline constexpr int kChartWidth = 297;
inline constexpr int kChartHeight = 250;

enum class LabelStyle {
  kScientific,  // "##.###E-###", FormatScientificLabel
  kFixed,       // "#,##0.###" and "##,##0.###", FormatFixedLabel
};

struct AxisSettings {
  std::string_view title;  // UTF-8
  LabelStyle labels;
  // On: the first label is the largest multiple of the step not above the
  // axis maximum. Off: the first label is the axis maximum itself.
  bool round_first_label;
};

// Margins around the chart's content, in percent of its width (left, right)
// or height (top, bottom), inside the 1-pixel bevel.
struct MarginPercent {
  int left;
  int top;
  int right;
  int bottom;
};

struct ChartSettings {
  std::string_view title;  // UTF-8, one line, centred at the top
  bool title_box;          // the title sits on a silver box
  AxisSettings left;
  AxisSettings bottom;
  // The left axis stands this far into the plot area, in percent of its width.
  int left_axis_position_percent;
  MarginPercent margins;
};

// Chart1, the C-V characteristic.
inline constexpr ChartSettings kCvChartSettings{
    .title = TOMVELA_TRANSLATE_NOOP("Core", "ショットキー接合素子のC-V特性"),
    .title_box = true,
    .left = {.title = "C[μF]",
             .labels = LabelStyle::kScientific,
             .round_first_label = true},
    .bottom = {.title = "V[V]",
               .labels = LabelStyle::kFixed,
               .round_first_label = true},
    .left_axis_position_percent = 48,
    .margins = {.left = 0, .top = 0, .right = 3, .bottom = 0},
};

// Chart2, the 1/C²-V characteristic. Its left title has a full-width "＾",
// unlike the "^" of its chart title.
inline constexpr ChartSettings kInverseSquareChartSettings{
    .title = TOMVELA_TRANSLATE_NOOP("Core", "ショットキー接合素子の1/C^2-V特性"),
    .title_box = false,
    .left = {.title = "1/C＾2[1/μF＾2]",
             .labels = LabelStyle::kScientific,
             .round_first_label = true},
    .bottom = {.title = "V[V]",
               .labels = LabelStyle::kFixed,
               .round_first_label = false},
    .left_axis_position_percent = 52,
    .margins = {.left = 0, .top = 0, .right = 5, .bottom = 0},
};

}  // namespace tomvela
