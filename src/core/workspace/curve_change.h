// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One setting given to several curves at once, as the analysis window's form
// gives it to the rows selected: each curve takes it as its own setter takes
// it (analysis_session.h), a curve that refuses keeps what it had, and the
// others take it all the same.
//
//   rows {0, 1, 2}, {kPermittivity, "11.7"} -> the three analysed with es 11.7
//   rows {0, 1}, {kMaterial, "GaAs"}        -> both with es 12.9, the table's
//   rows {0, 1}, {kPermittivity, "x"}       -> throws "'x' は浮動小数点数ではありません";
//                                               neither changed
//   rows {0, 1}, {kTemperature, "-1"}       -> throws kBadTemperature once

#include <cstddef>
#include <string>
#include <vector>

#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

enum class CurveField {
  kPermittivity,       // text: the Enter setters' text, in the field format
  kMaterial,           // text: a name of Materials() (materials.h); its es
  kArea,
  kAreaSigma,
  kPermittivitySigma,
  kTemperature,
  kRange,              // text and to_text: the range's ends; both empty: automatic
  kProfileWindow,
  kSeriesResistance,   // text: a number [Ω], "auto" or empty
  kBias,               // choice: an index of BiasChoices() (curve_choices.h)
  kDopingType,         // choice: an index of DopingChoices()
  kModel,              // choice: an index of ModelChoices()
};

struct CurveChange {
  CurveField field = CurveField::kPermittivity;
  std::string text;
  std::string to_text;     // kRange's upper end
  std::size_t choice = 0;  // the lists' fields
};

// Gives change to each curve of rows, in order. When curves refuse it, they
// keep what they had and the first refusal's message is thrown once every
// curve has been tried; a text that is no number (or no material) is
// refused before any curve takes it.
void ApplyChange(AnalysisSession& session, const std::vector<std::size_t>& rows,
                 const CurveChange& change);

// Whether the change redoes a curve's points in the charts' units (es, S,
// the N(W) window, the model, Rs), not its fit alone.
bool ChangesPoints(CurveField field);

}  // namespace tomvela::analysis
