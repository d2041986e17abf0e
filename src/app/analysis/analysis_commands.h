// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the analysis window and its controls ask of the analysis: the
// commands its buttons, fields and menu call, and the two facts it shows
// beside the session's curves (which curve is current, the curves' colours).
// The window reads the curves themselves from the const session it is given;
// the AnalysisController (analysis_controller.h) implements this, so that the
// window never includes the object that owns it.
//
//   the 自動範囲 button -> AutomaticRange()
//   Enter in the εs field with "11.7" -> CommitPermittivity("11.7")
//   a row of the summary clicked -> Select(row)
//   "11.7" typed in the εs field with rows 0, 2 and 3 selected
//     -> ChangeCurves({0, 2, 3}, {kPermittivity, "11.7"})
//   Delete with rows 1 and 2 selected -> RemoveCurves({1, 2})

#include <QColor>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"

class QUndoStack;

namespace tomvela {
class SavableChart;
}

namespace tomvela::app {

class AnalysisCommands {
 public:
  // The current curve; none while no curve is listed.
  virtual std::optional<std::size_t> current() const = 0;
  // Each curve's colour on every chart and in the list.
  virtual std::vector<QColor> CurveColours() const = 0;
  // The curve's warnings from the other measurements of the cell (the C-f
  // page's above_inflection), after its own.
  virtual QStringList CrossWarnings(std::size_t curve) const = 0;

  virtual void OpenMeasured() = 0;
  virtual void Select(std::size_t curve) = 0;
  virtual void CommitPermittivity(const std::string& text) = 0;
  virtual void CommitArea(const std::string& text) = 0;
  virtual void CommitAreaSigma(const std::string& text) = 0;
  virtual void CommitPermittivitySigma(const std::string& text) = 0;
  virtual void CommitTemperature(const std::string& text) = 0;
  virtual void CommitRange(const std::string& from, const std::string& to) = 0;
  virtual void AutomaticRange() = 0;
  virtual void ChooseBias(std::size_t choice) = 0;
  virtual void ChooseDopingType(std::size_t choice) = 0;
  virtual void CommitProfileWindow(const std::string& text) = 0;
  virtual void ChooseModel(std::size_t choice) = 0;
  virtual void CommitSeriesResistance(const std::string& text) = 0;
  virtual void RemoveCurrent() = 0;
  // A setting for the rows given (the table's selection, the current row
  // among them): the core gives it to each (core/workspace/curve_change.h).
  virtual void ChangeCurves(const std::vector<std::size_t>& rows,
                            const analysis::CurveChange& change) = 0;
  virtual void RemoveCurves(const std::vector<std::size_t>& rows) = 0;
  // Every change to the curves, for the window's Undo and Redo.
  virtual QUndoStack& undo_stack() = 0;
  virtual void ApplyToModel() = 0;
  virtual void CopySummary() = 0;
  virtual void SaveSummaryCsv() = 0;
  virtual void SaveChart(SavableChart& chart) = 0;
  virtual void SaveAnalysis() = 0;
  virtual void OpenAnalysis() = 0;

 protected:
  ~AnalysisCommands() = default;
};

}  // namespace tomvela::app
