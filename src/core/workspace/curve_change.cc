// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/curve_change.h"

#include <optional>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/workspace/curve_choices.h"

namespace tomvela::analysis {
namespace {

// Turns one form entry into a call of the session's setter for that field, repeated over the
// chosen curves. ApplyChange walks the rows through ApplyOne, holds refusals back until the walk
// ends, then throws the first. A material name is looked up here and passed on as its
// permittivity. The list fields carry an index that must lie inside the matching list, since span
// indexing does not check it.
void ApplyOne(AnalysisSession& s, std::size_t i, const CurveChange& c) {
  switch (c.field) {
    case CurveField::kPermittivity:
      return s.EnterPermittivity(i, c.text);
    case CurveField::kMaterial: {
      const Material* material = FindMaterial(c.text);
      if (!material) throw Error(std::string(Translate(texts::kBadPermittivity)));
      return s.SetPermittivity(i, material->permittivity);
    }
    case CurveField::kArea:
      return s.EnterArea(i, c.text);
    case CurveField::kAreaSigma:
      return s.EnterAreaSigma(i, c.text);
    case CurveField::kPermittivitySigma:
      return s.EnterPermittivitySigma(i, c.text);
    case CurveField::kTemperature:
      return s.EnterTemperature(i, c.text);
    case CurveField::kRange:
      return s.EnterRange(i, c.text, c.to_text);
    case CurveField::kProfileWindow:
      return s.EnterProfileWindow(i, c.text);
    case CurveField::kSeriesResistance:
      return s.EnterSeriesResistance(i, c.text);
    case CurveField::kBias:
      return s.SetBias(i, BiasChoices()[c.choice].bias);
    case CurveField::kDopingType:
      return s.SetDopingType(i, DopingChoices()[c.choice].type);
    case CurveField::kModel:
      return s.SetModel(i, ModelChoices()[c.choice].model);
  }
}

}  // namespace

void ApplyChange(AnalysisSession& session, const std::vector<std::size_t>& rows,
                 const CurveChange& change) {
  std::optional<Error> first_refusal;
  for (std::size_t i : rows) {
    // The try sits inside the loop so that a refusal at one row still lets the next rows take the
    // change; an exception of another type ends the walk at once, with earlier rows already
    // changed.
    try {
      ApplyOne(session, i, change);
    } catch (const Error& e) {
      // A text that is no number is refused by every curve alike.
      if (!first_refusal) first_refusal = e;
    }
  }
  if (first_refusal) throw *first_refusal;
}

bool ChangesPoints(CurveField field) {
  switch (field) {
    case CurveField::kPermittivity:
    case CurveField::kMaterial:
    case CurveField::kArea:
    case CurveField::kProfileWindow:
    case CurveField::kSeriesResistance:
    case CurveField::kModel:
      return true;
    // A new CurveField counts as leaving the points alone until it is listed above.
    default:
      return false;
  }
}

}  // namespace tomvela::analysis
