// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Axis labels that count down from the top of the axis.
//
// The step is QCustomPlot's usual readable step for the range. The first
// label is either the largest multiple of the step not above the axis maximum
// (rounding on) or the maximum itself (rounding off); each further label is
// the previous one minus the step, down to the axis minimum. Without rounding
// the labels are therefore not round numbers: 0.5, -1.5, -3.5, ...

#include <optional>
#include <vector>

#include <qcustomplot.h>

#include "chart/characteristic/chart_settings.h"

namespace tomvela {

// The label values for [lower, upper] and step, highest first. A value within
// a billionth of a step of zero is taken as zero, and one that misses the
// minimum by that much as the minimum, so repeated subtraction neither shows
// 1.4E-33 for zero nor loses the label at the axis minimum. Empty for a step
// that is not positive or an empty range.
//   (0, 10, 2, true)      -> 10 8 6 4 2 0
//   (0, 9.5, 2, true)     -> 8 6 4 2 0
//   (-10, 0.5, 2, false)  -> 0.5 -1.5 -3.5 -5.5 -7.5 -9.5
std::vector<double> StepDownLabels(double lower, double upper, double step,
                                   bool round_first);

class StepDownTicker : public QCPAxisTicker {
 public:
  StepDownTicker(LabelStyle style, bool round_first);

  // With a value set the axis shows that one label and no other. The chart
  // uses it for an axis whose range is a single value (no points yet, or one
  // x), which it widens around the value since a range needs some width.
  void SetSingleLabel(std::optional<double> value) { single_label_ = value; }

 protected:
  QVector<double> createTickVector(double tick_step,
                                   const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar format_char,
                       int precision) override;
  int getSubTickCount(double) override { return 0; }

 private:
  LabelStyle style_;
  bool round_first_;
  std::optional<double> single_label_;
};

}  // namespace tomvela
