// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/report_codes.h"

#include <algorithm>
#include <initializer_list>

#include "core/admittance/admittance.h"
#include "core/analysis/analysis.h"
#include "core/measured/measured.h"
#include "core/series/series.h"

namespace tomvela::analysis {
namespace {

// Gathers the codes and marked texts that reports can carry into plain lists, so that they can be
// enumerated without running an analysis. The warnings pass through Distinct, which keeps the
// first place of each code and drops later repeats; the other lists are spelled out entry by
// entry. The results are views, so the text behind each entry must outlive the list.
std::vector<std::string_view> Distinct(std::initializer_list<texts::WarningText> warnings) {
  std::vector<std::string_view> codes;
  for (const texts::WarningText& w : warnings)
    if (std::find(codes.begin(), codes.end(), w.code) == codes.end()) codes.push_back(w.code);
  return codes;
}

}  // namespace

std::vector<std::string_view> WarningCodes() {
  using namespace texts;
  // Kept by hand: a new warning shows up in the list only once it is named here, at the place it
  // should have in the order. Constants that share a code leave a single entry.
  return Distinct({kFewPoints, kPoorFit, kDegenerate, kDegenerateDonor, kDegenerateAcceptor,
                   kShallow, kNonUniform, kExtrapolatedVbi, kLossyConductance,
                   kLossyBehindSeriesResistance, kLossySeriesResistance, kLossyDissipationColumn,
                   kNegativeConductance, kEdgeEffect, kLossUnchecked, kRowsSkipped,
                   kSeriesWithoutTemperature, kSeriesWithoutFrequency, kOutOfVbiLine, kDispersion,
                   kNMovesWithTemperature, kVbiLineAllExtrapolated, kVbiLineFewRows,
                   kVbiLineOverExtrapolated, kAboveInflection, kFewTemperatures,
                   kInflectionNotRising, kTemperatureLeftOut, kSpectrumWithoutTemperature,
                   kRsUpperBound, kNoArrhenius, kDefectPeaksSpread, kNoDefectSpectrum});
}

// No Distinct here, so an entry named twice would appear twice.
std::vector<std::string_view> FailureCodes() {
  return {kReadFailed, kAnalysisFailed, kOutOfMemory};
}

std::vector<std::string_view> ReasonCodes() {
  std::vector<std::string_view> codes;
  for (const StepReason r :
       {StepReason::kNoStep, StepReason::kStepAtEdge, StepReason::kMergesWithRolloff})
    codes.push_back(StepReasonCode(r));
  // This reason is a constant of its own and not one of the StepReason values looped over above,
  // so it is added separately, at the end.
  codes.push_back(kOutsideTemperatures);
  return codes;
}

// The texts are read from the functions that make the notes, so a reworded note changes here by
// itself, while a new one has to be added. The empty strings and the zero do not matter to the
// result.
std::vector<std::string_view> NoteTexts() {
  using namespace reader_messages;
  // Each note made with placeholder arguments: only its marked text is kept.
  return {UsedOneOfSeveral("", {}).text,
          NoHeader().text,
          UnitFromOption("").text,
          UnitOptionOverHeader("", "").text,
          InverseSquareConverted().text,
          SweepWithoutPoints(0).text,
          AnalyserTemperatureUnknown().text,
          AreaWithoutUnit("").text,
          BiasAssumedZero().text,
          TemperatureWithoutUnit("").text,
          TemperatureColumnWithoutUnit("").text,
          TemperatureFromColumn("", "").text,
          TemperatureColumnVaries("", "").text,
          TemperaturePerSweep("", "").text,
          PhaseInRadians("").text,
          PhaseInDegrees("").text};
}

}  // namespace tomvela::analysis
