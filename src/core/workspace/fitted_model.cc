// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/fitted_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/language/language.h"
#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {
namespace {

// The measured voltages on the model's axis below vd, increasing.
std::vector<double> ModelVoltagesBelow(const CurveAnalysis& a, double vd) {
  const bool forward = a.fit.bias == BiasConvention::kForwardPositive;
  std::vector<double> below;
  for (double v : a.curve.voltage) {
    const double model_v = forward ? v : -v;
    if (model_v < vd) below.push_back(model_v);
  }
  std::sort(below.begin(), below.end());
  below.erase(std::unique(below.begin(), below.end()), below.end());
  return below;
}

// The median gap between neighbours, to 6 significant digits: a file's
// 0.1 V steps read as 0.09999999999999998 give 0.1, and one odd gap does
// not set the step.
double DataSpacing(const std::vector<double>& voltages) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < voltages.size(); ++i) gaps.push_back(voltages[i] - voltages[i - 1]);
  const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2);
  std::nth_element(gaps.begin(), middle, gaps.end());
  const double gap = *middle;
  const double unit = std::pow(10.0, std::floor(std::log10(gap)) - 5);
  return std::round(gap / unit) * unit;
}

}  // namespace

FittedModel ModelOfFit(const SessionCurve& curve, double main_area_mm2) {
  if (!curve.analysis) throw Error(curve.error);
  const CurveAnalysis& a = *curve.analysis;
  const MottSchottkyFit& fit = a.fit;
  const double vd =
      fit.bias == BiasConvention::kForwardPositive ? fit.intercept_v : -fit.intercept_v;
  const JunctionParameters junction{fit.nd_cm3, *curve.inputs.permittivity, vd,
                                    curve.inputs.area_mm2.value_or(main_area_mm2)};
  const std::vector<double> below = ModelVoltagesBelow(a, vd);
  if (below.size() < 2) throw Error(std::string(Translate(messages::kSweepSetting)));
  const double step = DataSpacing(below);
  return {junction, {below.front(), std::min(below.back() + step / 2, vd), step}};
}

ModelTexts ModelTextsOf(const FittedModel& model, NumberFormat format) {
  const Sweep& s = model.sweep;
  ModelTexts texts{FormatJunctionTexts(model.junction, format),
                   {FormatGeneral(s.start, format), FormatGeneral(s.end, format),
                    FormatGeneral(s.step, format)}};
  const SweepCheck sweep = CheckSweepTexts(texts.sweep, format);
  if (!sweep.sweep) throw Error(std::string(Translate(sweep.message)));
  const StartCheck start = CheckStartTexts({texts.junction, texts.sweep.end, Selection{}}, format);
  if (!start.passed()) throw Error(std::string(Translate(start.message)));
  return texts;
}

// Here rather than in analysis_session.cc: the session's file knows nothing of
// the model made of a fit, which is made of the session's curves.
ModelTexts AnalysisSession::ModelForFit(std::size_t index, std::string_view main_area_text) const {
  const SessionCurve& c = curves_.at(index);
  const ParseResult typed = ParseFloat(main_area_text, field_format_);
  const double main_area = c.inputs.area_mm2 ? (typed ? typed.value : 0)
                                             : TextToFloat(main_area_text, field_format_);
  return ModelTextsOf(ModelOfFit(c, main_area), field_format_);
}

}  // namespace tomvela::analysis
