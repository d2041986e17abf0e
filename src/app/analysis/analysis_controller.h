// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis of measured files in the desktop program: it holds the
// analysis session (core/workspace/analysis_session.h), which decides every
// fact about a curve, reads files on a worker (analysis_loader.h), and shows
// the curves in the analysis window, over the main window's two charts and on
// the window's own charts. The window's controls and the main window's 解析 menu call
// the commands below; each hands the texts to the session, and catches its
// errors and shows them in the error box.
//
// The charts take each curve's points once, when the curves listed change;
// a new range, temperature or refusal changes only its fit. The files a
// poll of the loader delivers add their curves' graphs after the others',
// once for the poll, then the colours (only where the ramp moved), the list
// and the series. While curves are
// listed, a drag across either 1/C²-V chart sets the current curve's range.
//
//   Load({"cigs-303K.txt"}, {permittivity 10})
//     -> later: one row, current curve 0, automatic range, markers on both charts
//   CommitRange("0", "0.4") -> the curve refitted on 0..0.4 V, its line redrawn
//   CommitPermittivity("x") -> error box "'x' は浮動小数点数ではありません", field put back

#include <QColor>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/analysis/analysis_commands.h"
#include "app/analysis/session_undo.h"
#include "app/widgets/polled_worker.h"
#include "chart/overlays/curve_graphs.h"
#include "core/session/session.h"
#include "core/text/text.h"
#include "core/workspace/workspace.h"

class QWidget;

namespace tomvela {
class SavableChart;
}

namespace tomvela::app {

class AdmittanceWorkspace;
class AnalysisLoader;
class AnalysisWindow;
class FileQuestions;
class MeasuredCurveCharts;
class RecentFiles;
struct LoadedFile;

// What the analysis has of the calculator: values and ports, never its
// windows. The Application makes it over the main and settings windows.
struct CalculatorLinks {
  MeasuredCurveCharts& charts;  // the main window's two charts
  QWidget& beside;              // the window the analysis window first stands beside
  // What the calculator's fields show now; new curves take es and S from it,
  // Apply to model S.
  std::function<InputSnapshot()> snapshot;
  // Where Apply to model writes the fields and the sweep, as a data file opened does.
  RunFeedback& feedback;
  // Whether files are loading, for the calculator's 解析 ▸ 測定データを開く….
  std::function<void(bool loading)> loading_changed;
};

// Its commands and the two facts the window shows are AnalysisCommands'.
// Every change to the curves goes on the undo stack; undoing it gives the
// session the curves as they were (SessionRestore) and redraws them.
class AnalysisController final : public AnalysisCommands, public SessionRestore {
 public:
  AnalysisController(CalculatorLinks calculator, FileQuestions& questions,
                     NumberFormat field_format);
  ~AnalysisController();
  AnalysisController(const AnalysisController&) = delete;
  AnalysisController& operator=(const AnalysisController&) = delete;

  AnalysisWindow& window() const { return *window_; }
  const analysis::AnalysisSession& session() const { return session_; }
  // The current curve; none while no curve is listed.
  std::optional<std::size_t> current() const;
  bool loading() const;
  // Each curve's colour on every chart and in the list: along the ramp by T
  // or f while the curves are a series, else the palette's.
  std::vector<QColor> CurveColours() const;
  QStringList CrossWarnings(std::size_t curve) const;
  // The C-f page's analysis; none until a C-f file was read.
  const AdmittanceWorkspace* admittance() const { return admittance_.get(); }

  // Commands.
  void ShowWindow();
  // Asks for files, then loads them with the calculator's es and S.
  void OpenMeasured();
  // Shows the window and loads paths; options (tomvela --analyze) win over
  // the files' facts. The range is automatic.
  void Load(std::vector<std::string> paths, const analysis::AnalysisSettings& options = {});
  void Select(std::size_t curve);
  // The current curve's fields, as typed: a number with the fields' decimal
  // separator; an empty temperature is unknown, an empty range end is open,
  // both empty is the automatic range.
  void CommitPermittivity(const std::string& text);
  void CommitArea(const std::string& text);
  // The relative σ of S and of es (empty: none), 0 <= f < 1: N's budget only.
  void CommitAreaSigma(const std::string& text);
  void CommitPermittivitySigma(const std::string& text);
  void CommitTemperature(const std::string& text);
  void CommitRange(const std::string& from, const std::string& to);
  void AutomaticRange();
  // The window's choices, by their place in the core's lists
  // (core/workspace/curve_choices.h), and the N(W) window as typed.
  void ChooseBias(std::size_t choice);
  void ChooseDopingType(std::size_t choice);
  void CommitProfileWindow(const std::string& text);
  // The capacitance model (an index of analysis::ModelChoices()) and the
  // series resistance as typed [Ω]; both convert the points as read again.
  void ChooseModel(std::size_t choice);
  void CommitSeriesResistance(const std::string& text);
  void RemoveCurrent();
  void ChangeCurves(const std::vector<std::size_t>& rows,
                    const analysis::CurveChange& change);
  void RemoveCurves(const std::vector<std::size_t>& rows);
  QUndoStack& undo_stack() { return *undo_; }
  void PutCurves(const std::vector<analysis::SessionCurve>& curves);
  void InsertCurves(
      const std::vector<std::pair<std::size_t, analysis::SessionCurve>>& curves);
  void RemoveCurvesById(const std::vector<int>& ids);
  // The current curve's fit as the calculator's model: Nd, es, Vd and S into
  // the calculator's fields and a sweep over the measured voltages into its
  // sweep settings, which Start then runs without a message.
  void ApplyToModel();
  void CopySummary();
  void SaveSummaryCsv();
  // Asks for a name and a size, then saves one of the window's charts.
  void SaveChart(SavableChart& chart);
  // Asks for a name, then saves every curve's file and settings as a project
  // (analysis_project_commands.cc).
  void SaveAnalysis();
  // Asks for a project, then lists its curves in place of the window's, each
  // analysed as saved; a file missing or changed is named in the error box.
  // Refused while files are loading; a project refused changes nothing.
  void OpenAnalysis();
  // Files dropped on the window, or picked from its recent list: loaded as
  // Load does, unless files are loading already.
  void OpenDropped(std::vector<std::string> paths);
  // Stops a load in progress; what it delivered stays.
  void CancelLoading();

 private:
  // What the charts show of a curve, made from the session's curve.
  struct CurveView {
    CurveGraphs graphs;
    analysis::FitPlot fit;
    std::uint64_t graphs_wanted = 0;  // the last rebuild of graphs asked for
  };
  struct RebuiltGraphs {
    int curve_id = 0;
    std::uint64_t wanted = 0;
    CurveGraphs graphs;
  };

  // The curves of rows as they are now, their settings without results, for undo.
  std::vector<analysis::SessionCurve> CurvesAt(const std::vector<std::size_t>& rows) const;
  // Records a change made: the curves whose inputs it changed, before and after.
  void PushChanged(std::vector<analysis::SessionCurve> before,
                   std::vector<analysis::SessionCurve> after);
  // A curve's graphs and fit made anew, after undo gave it back.
  void RemakeView(std::size_t index);
  analysis::CurveDefaults Defaults(const analysis::AnalysisSettings& options) const;
  void Take(LoadedFile file);
  void SetLoading(bool loading);
  void TakeSpectra(std::vector<analysis::SpectrumInput> spectra);
  // What a change to a curve redoes: its fit alone, or its points in the
  // charts' units too (es, S, the N(W) window, the model, Rs).
  enum class Redraw { kFit, kPoints };
  // Runs a change to the current curve; on refusal the window shows the
  // curve as it was before the box says why.
  template <typename Change>
  void ChangeCurrent(Change&& change, Redraw redraw);
  // The curve's points in the charts' units again, after es or S changed:
  // at once for a small curve, on graph_worker_ for a large one, whose graphs
  // then come back through TakeGraphs while the old ones stay on show.
  void RebuildGraphs(std::size_t index);
  void TakeGraphs(RebuiltGraphs rebuilt);
  void DrawAll();
  // The curves taken since the charts were last drawn, after the others,
  // and what they change: colours, the list, the series, the current span.
  void DrawTaken();
  // Only the graphs of the curves taken since, after the others'.
  void AddTakenGraphs();
  // DrawTaken, and the window's list and fields.
  void ShowTaken();
  void DrawFit(std::size_t curve);
  // The series chart, after curves or their results changed.
  void DrawSeries();
  void ShowSession();
  void UpdateSpanHandler();
  // The current curve's fitted range on the 1/C²-V chart, or none.
  void ShowCurrentFitSpan();

  const CalculatorLinks calculator_;
  FileQuestions& questions_;
  const NumberFormat field_format_;
  analysis::AnalysisSession session_;
  std::unordered_map<int, CurveView> views_;  // by the session's curve id
  std::size_t current_ = 0;
  std::size_t charted_ = 0;  // the session's first curves, which the charts show
  // Before the window, whose Edit menu holds its actions.
  std::unique_ptr<QUndoStack> undo_;
  std::unique_ptr<AnalysisWindow> window_;
  // Made with the first C-f file; before the window, whose tab its page is.
  std::unique_ptr<AdmittanceWorkspace> admittance_;
  std::optional<double> load_permittivity_;  // εs of the load in progress, for the defect spectrum
  std::unique_ptr<RecentFiles> recent_;
  // The files of the load in progress read so far, in their order: the top
  // of the recent list.
  std::vector<std::string> read_paths_;
  std::uint64_t graphs_asked_ = 0;
  bool placed_ = false;  // beside the main window, at the first show
  // After what their deliveries touch.
  std::unique_ptr<AnalysisLoader> loader_;
  PolledWorker<RebuiltGraphs> graph_worker_;
};

}  // namespace tomvela::app
