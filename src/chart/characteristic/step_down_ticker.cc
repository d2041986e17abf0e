// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/step_down_ticker.h"

#include <algorithm>
#include <cmath>

#include "chart/label_format.h"

namespace tomvela {
namespace {

// Slack, in steps, for the rounding errors of dividing and subtracting.
constexpr double kStepTolerance = 1e-9;
// An axis never shows more labels than this, whatever step it is given.
constexpr int kMaxLabels = 1000;

}  // namespace

std::vector<double> StepDownLabels(double lower, double upper, double step,
                                   bool round_first) {
  std::vector<double> labels;
  if (!(step > 0) || !(upper >= lower)) return labels;
  const double slack = step * kStepTolerance;

  double label = upper;
  if (round_first) {
    // 0.3 / 0.1 is 2.9999999999999996: the slack keeps 0.3 a multiple of 0.1,
    // and the product may then pass the maximum by an ulp, which is clamped.
    label = std::min(std::floor(upper / step + kStepTolerance) * step, upper);
  }
  while (label >= lower - slack &&
         static_cast<int>(labels.size()) < kMaxLabels) {
    if (std::fabs(label) < slack) label = 0;
    labels.push_back(std::max(label, lower));
    label -= step;
  }
  return labels;
}

StepDownTicker::StepDownTicker(LabelStyle style, bool round_first)
    : style_(style), round_first_(round_first) {}

QVector<double> StepDownTicker::createTickVector(double tick_step,
                                                 const QCPRange& range) {
  if (single_label_) return {*single_label_};
  const std::vector<double> labels =
      StepDownLabels(range.lower, range.upper, tick_step, round_first_);
  // QCustomPlot expects ascending ticks.
  return QVector<double>(labels.rbegin(), labels.rend());
}

QString StepDownTicker::getTickLabel(double tick, const QLocale& locale,
                                     QChar, int) {
  const LabelSeparators separators{locale.decimalPoint().toStdString(),
                                   locale.groupSeparator().toStdString()};
  const std::string text = style_ == LabelStyle::kScientific
                               ? FormatScientificLabel(tick, separators)
                               : FormatFixedLabel(tick, separators);
  return QString::fromStdString(text);
}

}  // namespace tomvela
