// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/analysis_controller.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUndoStack>
#include <algorithm>
#include <exception>

#include "app/analysis/admittance_page.h"
#include "app/analysis/admittance_workspace.h"
#include "app/analysis/analysis_charts.h"
#include "app/analysis/analysis_loader.h"
#include "app/analysis/analysis_window.h"
#include "app/widgets/dialogs.h"
#include "app/widgets/file_drops.h"
#include "app/widgets/file_questions.h"
#include "app/calculator/measured_curve_charts.h"
#include "app/analysis/recent_files.h"
#include "app/widgets/window_place.h"
#include "chart/overlays/measured_overlay.h"
#include "chart/pictures/workspace_picture.h"
#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/model/model.h"
#include "core/text/text.h"

namespace tomvela::app {
namespace {

// From this many points a curve's graphs are made again off the GUI thread
// (about 35 ms of work here for 100,000 points on a busy machine).
constexpr std::size_t kBackgroundGraphPoints = 100'000;
// Each step holds copies of the curves it touched.
constexpr int kUndoSteps = 100;

using analysis::FitPlot;

// A curve as the charts' CSV names it: its file as the summary shows it, and
// its sweep.
//   "/d/cigs-303K.txt", sweep 2 -> "cigs-303K.txt sweep 2"
QString CurveName(const analysis::SessionCurve& curve) {
  return QFileInfo(QString::fromStdString(curve.file)).fileName() + QStringLiteral(" sweep ") +
         QString::number(curve.sweep);
}

OverlayFit CvFit(const FitPlot& fit) { return {fit.first, fit.last, fit.model_v, fit.model_c_uf}; }
OverlayFit InvFit(const FitPlot& fit) {
  return {fit.first, fit.last, fit.line_v, fit.line_inv_c2_uf};
}

// The fit as the calculator's charts draw it, on the forward axis of graphs.
FitPlot ForwardFit(const FitPlot& fit, const CurveGraphs& graphs) {
  return graphs.mirrored ? analysis::MirroredFit(fit, graphs.points) : fit;
}

}  // namespace

// The loader hands over each file through Take and asks for drawing through ShowTaken, so reading
// and drawing are separate steps. The graph worker returns its results through TakeGraphs.
AnalysisController::AnalysisController(CalculatorLinks calculator, FileQuestions& questions,
                                       NumberFormat field_format)
    : calculator_(std::move(calculator)),
      questions_(questions),
      field_format_(field_format),
      session_(field_format),
      undo_(std::make_unique<QUndoStack>()),
      window_(std::make_unique<AnalysisWindow>(*this, session_, field_format)),
      loader_(std::make_unique<AnalysisLoader>([this](LoadedFile file) { Take(std::move(file)); },
                                               [this] { ShowTaken(); },
                                               [this](bool loading) { SetLoading(loading); })),
      graph_worker_({.deliver = [this](RebuiltGraphs rebuilt) { TakeGraphs(std::move(rebuilt)); },
                     .tick = {},
                     .delivered = {},
                     .done = {}}) {
  // QUndoStack accepts a limit only while it is empty, so this comes before any push.
  undo_->setUndoLimit(kUndoSteps);
  // A recent file opens as a dropped one does, so it too is ignored while a load is running.
  recent_ = std::make_unique<RecentFiles>(window_->recent_menu(),
                                          [this](std::string path) { OpenDropped({path}); });
  AcceptFileDrops(window_.get(),
                  [this](std::vector<std::string> paths) { OpenDropped(std::move(paths)); });
}

AnalysisController::~AnalysisController() = default;

std::optional<std::size_t> AnalysisController::current() const {
  // current_ is a plain index that rests at 0 in an empty session. Callers test current() first
  // and use current_ only after that.
  if (current_ >= session_.size()) return std::nullopt;
  return current_;
}

bool AnalysisController::loading() const { return loader_->loading(); }

std::vector<QColor> AnalysisController::CurveColours() const {
  // Ramp positions come from the whole session, so adding or removing one curve, or changing its
  // temperature, may change the colours of others.
  const std::vector<std::optional<double>> ramp = analysis::RampPositionsOf(session_);
  std::vector<QColor> colours;
  for (std::size_t i = 0; i < session_.size(); ++i) {
    colours.push_back(CurveColour(session_.curve(i).colour, ramp.at(i)));
  }
  return colours;
}

QStringList AnalysisController::CrossWarnings(std::size_t curve) const {
  // admittance_ is null until the first spectra arrive; the flags are those of its last Show.
  if (!admittance_ || !admittance_->AboveInflection(curve)) return {};
  return {QString::fromStdString(std::string(Translate(analysis::texts::kAboveInflection.text)))};
}

void AnalysisController::ShowWindow() {
  // Beside the main window where it stands when first shown; later where the user left it.
  if (!placed_) ArrangeBeside(&calculator_.beside, window_.get());
  placed_ = true;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void AnalysisController::OpenMeasured() {
  // Checked before the question, so that no paths are asked for that could not be loaded.
  if (loader_->loading()) return;
  std::vector<std::string> paths = questions_.AskMeasuredPaths();
  if (paths.empty()) return;
  Load(std::move(paths));
}

analysis::CurveDefaults AnalysisController::Defaults(
    const analysis::AnalysisSettings& options) const {
  const JunctionTexts fields = calculator_.snapshot().parameters;
  return analysis::DefaultsOf(options, fields.permittivity, fields.electrode_area, field_format_);
}

void AnalysisController::Load(std::vector<std::string> paths,
                              const analysis::AnalysisSettings& options) {
  ShowWindow();
  // The list starts again with each load and grows in Take as files are read.
  read_paths_.clear();
  const analysis::CurveDefaults defaults = Defaults(options);
  // A permittivity in the settings goes before the calculator's field. It is kept because spectra
  // arrive later, file by file, when TakeSpectra needs it.
  load_permittivity_ = defaults.options.permittivity ? defaults.options.permittivity
                                                     : defaults.field_permittivity;
  loader_->Load(std::move(paths), defaults);
}

void AnalysisController::OpenDropped(std::vector<std::string> paths) {
  if (loader_->loading() || paths.empty()) return;
  Load(std::move(paths));
}

void AnalysisController::SetLoading(bool loading) {
  window_->SetLoading(loading);
  calculator_.loading_changed(loading);
}

// A file may bring spectra, curves or both: spectra go to the C-f page, curves into the session
// with a view for each. Nothing is drawn here except before an error box.
void AnalysisController::Take(LoadedFile file) {
  if (!file.error.empty()) {
    // The box waits with the window showing every curve taken so far.
    ShowTaken();
    ShowErrorBox(file.error);
    return;
  }
  // A file with neither is not entered among the recent files.
  if (file.curves.empty() && file.spectra.empty()) return;
  // Listed once read: a file refused never pushes one read out of the list.
  read_paths_.push_back(file.path);
  recent_->Add(read_paths_);
  if (!file.spectra.empty()) TakeSpectra(std::move(file.spectra));
  if (file.curves.empty()) return;
  // Taken before Add, so that session curve first + k pairs with file.curves[k]. With 4 curves
  // held and 2 read, curves 4 and 5 take entries 0 and 1.
  const std::size_t first = session_.size();
  std::vector<analysis::SessionCurve> curves;
  // Only the curve is moved out; the graphs and the fit stay in file.curves for the loop below.
  for (LoadedCurve& loaded : file.curves) curves.push_back(std::move(loaded.curve));
  session_.Add(std::move(curves));
  for (std::size_t i = first; i < session_.size(); ++i) {
    LoadedCurve& loaded = file.curves[i - first];
    // Views are kept by curve id, not by index, because indices shift when curves are removed or
    // put back.
    views_[session_.curve(i).id] = {std::move(loaded.graphs), std::move(loaded.fit)};
  }
  // Only the first curves of an empty session set the current one; later loads leave the user's
  // choice alone.
  if (first == 0) current_ = 0;
  // Drawn with the other files of the loader's poll (ShowTaken): adding the
  // graphs file by file cost each one the charts' ranges and colours again.
}

void AnalysisController::TakeSpectra(std::vector<analysis::SpectrumInput> spectra) {
  const bool first = !admittance_;
  if (first) {
    // The workspace calls back into ShowSession after a command of its page, which renews the
    // above_inflection flags and then the window.
    admittance_ = std::make_unique<AdmittanceWorkspace>(
        field_format_, [this](SavableChart& chart) { SaveChart(chart); },
        [this] { ShowSession(); });
    window_->AddPage(&admittance_->page(), QStringLiteral("C-f"));
  }
  // This only stores the spectra; the page draws them at the next ShowSession.
  admittance_->Add(std::move(spectra), load_permittivity_);
  // The page the spectra went to comes forward unless C-V curves are on show.
  if (first || session_.size() == 0) window_->ShowPage(&admittance_->page());
}

void AnalysisController::ShowTaken() {
  DrawTaken();
  ShowSession();
}

void AnalysisController::Select(std::size_t curve) {
  // Choosing the current curve again does nothing, which spares a full refresh.
  if (curve >= session_.size() || curve == current_) return;
  current_ = curve;
  // Only the bands move: the graphs and fits of all curves are drawn already.
  ShowCurrentFitSpan();
  ShowSession();
}

// Every edit of the current curve passes through here: copy its settings, run change, record an
// undo step, redraw. kFit redraws the fit alone and kPoints makes the points again, but a change
// in any curve's colour redraws everything in either case.
template <typename Change>
void AnalysisController::ChangeCurrent(Change&& change, Redraw redraw) {
  if (!current()) return;
  const std::size_t index = current_;
  // Read before the change, since it decides below whether a refusal ends the command or the value
  // entered still counts.
  const bool had_results = session_.curve(index).analysis.has_value();
  std::vector<analysis::SessionCurve> before = CurvesAt({index});
  // A T typed may move every curve along the ramp.
  const std::vector<QColor> colours_before = CurveColours();
  const bool ok = RunGuarded([&] {
    try {
      change(index);
    } catch (...) {
      // The fields go back to the curve's values before the box opens, so
      // that its taking the focus commits nothing more.
      ShowSession();
      throw;
    }
  });
  // A refused curve with results is as it was; one without takes the value.
  if (!ok && had_results) return;
  // PushChanged compares the two copies, so committing a field with its old value adds no undo
  // step.
  PushChanged(std::move(before), CurvesAt({index}));
  if (redraw == Redraw::kPoints || CurveColours() != colours_before) {
    // Views are brought up to date before DrawAll, which draws from views_ and not from the
    // session's analysis.
    views_.at(session_.curve(index).id).fit = analysis::FitOf(session_.curve(index));
    if (redraw == Redraw::kPoints) RebuildGraphs(index);
    DrawAll();
  } else {
    DrawFit(index);
  }
  ShowSession();
}

void AnalysisController::CommitPermittivity(const std::string& text) {
  // The depth W = εA/C and the density N both depend on ε, so the profile's points move, not just
  // the fit.
  ChangeCurrent([&](std::size_t i) { session_.EnterPermittivity(i, text); }, Redraw::kPoints);
}

void AnalysisController::CommitArea(const std::string& text) {
  ChangeCurrent([&](std::size_t i) { session_.EnterArea(i, text); }, Redraw::kPoints);
}

void AnalysisController::CommitAreaSigma(const std::string& text) {
  ChangeCurrent([&](std::size_t i) { session_.EnterAreaSigma(i, text); }, Redraw::kFit);
}

void AnalysisController::CommitPermittivitySigma(const std::string& text) {
  ChangeCurrent([&](std::size_t i) { session_.EnterPermittivitySigma(i, text); }, Redraw::kFit);
}

void AnalysisController::CommitTemperature(const std::string& text) {
  // kFit is enough for the curve itself; if the new T moves the colour ramp, ChangeCurrent redraws
  // all curves.
  ChangeCurrent([&](std::size_t i) { session_.EnterTemperature(i, text); }, Redraw::kFit);
}

void AnalysisController::CommitRange(const std::string& from, const std::string& to) {
  ChangeCurrent([&](std::size_t i) { session_.EnterRange(i, from, to); }, Redraw::kFit);
}

void AnalysisController::AutomaticRange() {
  // No bound at either end leaves the choice of range to the session.
  ChangeCurrent([&](std::size_t i) { session_.SetRange(i, std::nullopt, std::nullopt); },
                Redraw::kFit);
}

void AnalysisController::ChooseBias(std::size_t choice) {
  // choice is a position in BiasChoices(). If the new bias mirrors the curve, DrawFit notices and
  // makes its graphs again.
  const auto bias = analysis::BiasChoices()[choice].bias;
  ChangeCurrent([&](std::size_t i) { session_.SetBias(i, bias); }, Redraw::kFit);
}

void AnalysisController::ChooseDopingType(std::size_t choice) {
  const auto type = analysis::DopingChoices()[choice].type;
  ChangeCurrent([&](std::size_t i) { session_.SetDopingType(i, type); }, Redraw::kFit);
}

void AnalysisController::CommitProfileWindow(const std::string& text) {
  // N(W) is drawn from the curve's points: they are made again.
  ChangeCurrent([&](std::size_t i) { session_.EnterProfileWindow(i, text); }, Redraw::kPoints);
}

void AnalysisController::ChooseModel(std::size_t choice) {
  const auto model = analysis::ModelChoices()[choice].model;
  ChangeCurrent([&](std::size_t i) { session_.SetModel(i, model); }, Redraw::kPoints);
}

void AnalysisController::CommitSeriesResistance(const std::string& text) {
  ChangeCurrent([&](std::size_t i) { session_.EnterSeriesResistance(i, text); },
                Redraw::kPoints);
}

void AnalysisController::RemoveCurrent() {
  if (current()) RemoveCurves({current_});
}

// The copies follow the order of rows, so a call before a change and one after it pair up by
// position.
std::vector<analysis::SessionCurve> AnalysisController::CurvesAt(
    const std::vector<std::size_t>& rows) const {
  std::vector<analysis::SessionCurve> curves;
  for (std::size_t row : rows) {
    curves.push_back(analysis::AnalysisSession::SettingsOnly(session_.curve(row)));
  }
  return curves;
}

void AnalysisController::PushChanged(std::vector<analysis::SessionCurve> before,
                                     std::vector<analysis::SessionCurve> after) {
  std::vector<analysis::SessionCurve> was, is;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    // Curves left as they were are dropped: if one of three rows changed, the step holds one pair,
    // and if none did, no step is made.
    if (before[i].inputs == after[i].inputs && before[i].sources == after[i].sources) continue;
    was.push_back(std::move(before[i]));
    is.push_back(std::move(after[i]));
  }
  if (was.empty()) return;
  // The stack owns the command, and push calls its redo() at once, although the session already
  // holds the change by then.
  undo_->push(new CurvesChanged(*this, std::move(was), std::move(is), QString()));
}

void AnalysisController::ChangeCurves(const std::vector<std::size_t>& rows,
                                      const analysis::CurveChange& change) {
  // Rows past the end are dropped; if none remain, the change goes to the current curve.
  std::vector<std::size_t> valid;
  for (std::size_t row : rows) {
    if (row < session_.size()) valid.push_back(row);
  }
  if (valid.empty() && current()) valid.push_back(current_);
  if (valid.empty()) return;
  std::vector<analysis::SessionCurve> before = CurvesAt(valid);
  // The outcome is not looked at: after a refusal too, every row is redrawn from the session, and
  // PushChanged keeps only the rows that differ.
  RunGuarded([&] {
    try {
      analysis::ApplyChange(session_, valid, change);
    } catch (...) {
      ShowSession();  // the fields as the curves are, before the box
      throw;
    }
  });
  for (std::size_t row : valid) {
    views_.at(session_.curve(row).id).fit = analysis::FitOf(session_.curve(row));
    // Graphs are made again when the field moves the points, or when the new analysis draws the
    // curve on the other side from its present graphs.
    if (analysis::ChangesPoints(change.field) ||
        analysis::DrawnMirrored(session_.curve(row)) !=
            views_.at(session_.curve(row).id).graphs.mirrored) {
      RebuildGraphs(row);
    }
  }
  // Once for all rows, after every view is up to date.
  DrawAll();
  ShowSession();
  PushChanged(std::move(before), CurvesAt(valid));
}

void AnalysisController::RemoveCurves(const std::vector<std::size_t>& rows) {
  std::vector<std::size_t> sorted;
  for (std::size_t row : rows) {
    if (row < session_.size()) sorted.push_back(row);
  }
  // Rows 3, 1, 3 become 1, 3. Ascending order matters when they are put back: with row 1 inserted
  // first, index 3 is right again.
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.empty()) return;
  std::vector<std::pair<std::size_t, analysis::SessionCurve>> removed;
  std::vector<int> ids;
  for (std::size_t row : sorted) {
    // The full curve is copied with its original index while the session still holds it.
    removed.emplace_back(row, session_.curve(row));
    // Ids stay true during removal, whereas taking out row 1 would turn row 3 into row 2.
    ids.push_back(session_.curve(row).id);
  }
  RemoveCurvesById(ids);
  undo_->push(new CurvesRemoved(*this, std::move(removed), QString()));
}

void AnalysisController::RemoveCurvesById(const std::vector<int>& ids) {
  for (int id : ids) {
    const std::optional<std::size_t> index = session_.IndexOf(id);
    // An id no longer held is passed over, so running the same list twice removes nothing more.
    if (!index) continue;
    views_.erase(id);
    session_.Remove(*index);
    // Keeps the same curve current: with current_ 3, removing row 1 gives 2. If the current curve
    // itself goes, its index stays and the next curve moves into it.
    if (*index < current_) --current_;
  }
  // Reached when the last curve was current and went. In an emptied session the steps above have
  // already brought current_ down to 0, so size() - 1 is not evaluated.
  if (current_ > 0 && current_ >= session_.size()) current_ = session_.size() - 1;
  DrawAll();
  ShowSession();
}

void AnalysisController::InsertCurves(
    const std::vector<std::pair<std::size_t, analysis::SessionCurve>>& curves) {
  // Each index counts the curves inserted before it, so the pairs must come in ascending order, as
  // RemoveCurves collects them.
  for (const auto& [index, curve] : curves) {
    session_.Insert(index, curve);
    // Removal erased the view, and DrawAll looks views up with at(), which throws for a missing
    // id. An index past the end means the last curve.
    RemakeView(std::min(index, session_.size() - 1));
  }
  // The first curve put back becomes the current one.
  if (!curves.empty()) current_ = std::min(curves.front().first, session_.size() - 1);
  DrawAll();
  ShowSession();
}

void AnalysisController::PutCurves(const std::vector<analysis::SessionCurve>& curves) {
  for (const analysis::SessionCurve& curve : curves) {
    session_.PutReanalyzed(curve);
    // The curve is found by id, since its row may have changed since the copy was made.
    if (const auto index = session_.IndexOf(curve.id)) RemakeView(*index);
  }
  DrawAll();
  ShowSession();
}

void AnalysisController::RemakeView(std::size_t index) {
  const analysis::SessionCurve& curve = session_.curve(index);
  // operator[] makes the entry if the curve has none, as after an insertion; RebuildGraphs needs
  // it to exist.
  CurveView& view = views_[curve.id];
  view.fit = analysis::FitOf(curve);
  // For a curve with 100,000 points or more this returns before the graphs are made; TakeGraphs
  // brings them and draws again.
  RebuildGraphs(index);
}

void AnalysisController::ApplyToModel() {
  if (!current()) return;
  RunGuarded([&] {
    // The whole model is made before any text is set, so a failure here leaves the calculator's
    // fields as they were.
    const analysis::ModelTexts model =
        session_.ModelForFit(current_, calculator_.snapshot().parameters.electrode_area);
    calculator_.feedback.SetFieldTexts(model.junction);
    calculator_.feedback.SetSweepTexts(model.sweep);
  });
}

void AnalysisController::CopySummary() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(session_.SummaryTsv()));
}

void AnalysisController::SaveSummaryCsv() {
  RunGuarded([&] {
    const std::string csv =
        session_.SummaryCsv();  // made before the question: it cannot fail after
    // No path means the question was cancelled, and nothing is written.
    if (const auto path = questions_.AskSummaryCsvPath()) WriteFileAtomically(*path, csv);
  });
}

void AnalysisController::SaveChart(SavableChart& chart) {
  RunGuarded([&] {
    const auto path = questions_.AskWorkspaceChartPath();
    if (!path) return;
    SaveWorkspaceChart(chart, *path, questions_.png_size().Raster());
  });
}

void AnalysisController::CancelLoading() { loader_->Cancel(); }

// Empties the charts and draws every curve again from views_. With charted_ at 0, DrawTaken treats
// all curves as new.
void AnalysisController::DrawAll() {
  charted_ = 0;
  calculator_.charts.ShowMeasured({}, {});
  window_->charts().ShowCurves({});
  DrawTaken();
}

// Adds the curves not yet charted, then renews what depends on the whole set. The graphs come
// first because colours and fits are given by a curve's place on the charts.
void AnalysisController::DrawTaken() {
  AddTakenGraphs();
  // A curve added to a series may move the others along its colour ramp.
  const std::vector<QColor> colours = CurveColours();
  calculator_.charts.ColourMeasured(colours);
  window_->charts().SetColours(colours);
  UpdateSpanHandler();
  ShowCurrentFitSpan();
  DrawSeries();
}

void AnalysisController::AddTakenGraphs() {
  std::vector<OverlayPoints> cv, inv;
  std::vector<ChartedCurve> charted;
  // These pointers into views_ stay valid because nothing is added to or erased from it before
  // they are used.
  std::vector<const CurveView*> shown;
  const std::vector<QColor> colours = CurveColours();
  // charted_ counts the curves already drawn: with 3 charted and 5 in the session, curves 3 and 4
  // are added.
  const std::size_t first = std::min(charted_, session_.size());
  for (std::size_t i = first; i < session_.size(); ++i) {
    const analysis::SessionCurve& curve = session_.curve(i);
    const CurveView& view = views_.at(curve.id);
    shown.push_back(&view);
    const CurveGraphs& graphs = view.graphs;
    const QString name = CurveName(curve);
    // The calculator's charts get the points on the forward axis; the window's own charts get them
    // as the curve has them.
    cv.push_back({colours[i], graphs.forward_cv, name});
    inv.push_back({colours[i], graphs.forward_inv, name});
    charted.push_back({curve, graphs, colours[i]});
  }
  calculator_.charts.AddMeasured(std::move(cv), std::move(inv));
  window_->charts().AddCurves(charted);
  // Fits follow in a second pass because the charts know a curve's index only once it has been
  // added.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const FitPlot forward = ForwardFit(shown[i]->fit, shown[i]->graphs);
    calculator_.charts.ShowMeasuredFit(first + i, CvFit(forward), InvFit(forward));
    window_->charts().ShowFit(first + i, shown[i]->fit);
  }
  charted_ = session_.size();
}

void AnalysisController::RebuildGraphs(std::size_t index) {
  const analysis::SessionCurve& curve = session_.curve(index);
  CurveView& view = views_.at(curve.id);
  // Each request gets a new number, even one answered at once. If a background run holds 7 and the
  // curve changes again under 8, TakeGraphs drops the result stamped 7.
  const std::uint64_t wanted = view.graphs_wanted = ++graphs_asked_;
  // 99,999 points are handled here at once and 100,000 go to the worker. A curve without an
  // analysis also stays here.
  if (!curve.analysis || curve.analysis->curve.voltage.size() < kBackgroundGraphPoints) {
    view.graphs = GraphsOf(analysis::PointsOf(curve), analysis::DrawnMirrored(curve));
    return;
  }
  // The worker analyses the points as read again, with the same inputs,
  // rather than take a copy of the session's curve: the session may change
  // meanwhile, and copying a million points would hold the GUI thread as
  // long as the work it spares. The points as read never change.
  graph_worker_.Run([measured = curve.measured, inputs = curve.inputs,
                     settings = analysis::SettingsOf(curve), id = curve.id,
                     wanted](std::stop_token, const auto& post) {
    // A stand-alone curve built from the captured values alone; the task does not capture this, so
    // it never touches the session or views_.
    analysis::SessionCurve again;
    again.inputs = inputs;
    again.measured = measured;
    try {
      again.analysis = analysis::AnalyzeCurve(*measured, settings);
    } catch (const std::exception&) {
      return;  // the session's own analysis of the same inputs succeeded
    }
    post({id, wanted, GraphsOf(analysis::PointsOf(again), analysis::DrawnMirrored(again))});
  });
}

void AnalysisController::TakeGraphs(RebuiltGraphs rebuilt) {
  const auto view = views_.find(rebuilt.curve_id);
  // A curve removed meanwhile, or changed again, takes nothing.
  if (view == views_.end() || view->second.graphs_wanted != rebuilt.wanted) return;
  view->second.graphs = std::move(rebuilt.graphs);
  // The session has not changed, so the charts are redrawn without refreshing the window's fields.
  DrawAll();
}

// The light path after an edit: only this curve's fit, the bands and the series are drawn again,
// while the points on the charts stay.
void AnalysisController::DrawFit(std::size_t curve) {
  const analysis::SessionCurve& refitted = session_.curve(curve);
  CurveView& view = views_.at(refitted.id);
  view.fit = analysis::FitOf(refitted);
  if (analysis::DrawnMirrored(refitted) != view.graphs.mirrored) {
    // The fit turned the bias convention round: the calculator's charts
    // draw the points on the other side.
    RebuildGraphs(curve);
    DrawAll();
    return;
  }
  // The view keeps the fit in the curve's own voltages; only the copy for the calculator's charts
  // is turned round.
  const FitPlot forward = ForwardFit(view.fit, view.graphs);
  calculator_.charts.ShowMeasuredFit(curve, CvFit(forward), InvFit(forward));
  window_->charts().ShowFit(curve, view.fit);
  ShowCurrentFitSpan();
  DrawSeries();
}

void AnalysisController::DrawSeries() {
  // When the curves form no series this passes none, which hides the series chart.
  const std::optional<analysis::Series> series = analysis::SessionSeriesOf(session_);
  window_->charts().ShowSeries(series ? std::optional(analysis::SeriesPlotOf(*series))
                                      : std::nullopt);
}

void AnalysisController::ShowCurrentFitSpan() {
  const std::optional<std::size_t> index = current();
  const analysis::SessionCurve* curve = index ? &session_.curve(*index) : nullptr;
  // The range is half-open, so last <= first means it holds no point, and there is nothing to
  // shade.
  if (!curve || !curve->analysis || curve->analysis->range.last <= curve->analysis->range.first) {
    calculator_.charts.HideFitSpan();
    window_->charts().ShowCurrent(std::nullopt);
    return;
  }
  const analysis::CurveAnalysis& a = *curve->analysis;
  const FitPlot& fit = views_.at(curve->id).fit;
  // last is one past the end: a range of 10 to 21 runs from the voltage of point 10 to that of
  // point 20.
  const CurrentSpans spans{a.curve.voltage[a.range.first], a.curve.voltage[a.range.last - 1],
                           fit.window_from_um, fit.window_to_um, CurveColours().at(*index)};
  // For a mirrored curve, a band from 0 to 0.4 V lies between -0.4 and 0 V on the calculator's
  // axis.
  const analysis::VoltageSpan forward =
      analysis::ForwardAxisSpan({spans.from_v, spans.to_v}, views_.at(curve->id).graphs.mirrored);
  calculator_.charts.ShowFitSpan(forward.from_v, forward.to_v, spans.colour);
  window_->charts().ShowCurrent(spans);
}

void AnalysisController::ShowSession() {
  // Before the window's refresh, so that CrossWarnings already answers for the curves as they now
  // are.
  if (admittance_) admittance_->Show(session_);
  window_->Refresh();
}

void AnalysisController::UpdateSpanHandler() {
  if (session_.size() == 0) {
    // Without curves a drag has no range to set, and an empty handler gives it back to panning.
    calculator_.charts.SetRangeDragHandler(nullptr);
    window_->charts().SetRangeDragHandler(nullptr);
    return;
  }
  // Both handlers go through ChangeCurrent, so a dragged range is recorded for undo and refused in
  // the same way as a typed one.
  const auto drag = [this](double from, double to) {
    ChangeCurrent([&](std::size_t i) { session_.DragRange(i, from, to); }, Redraw::kFit);
  };
  // The calculator's charts show a mirrored curve at -V.
  const auto forward_drag = [this](double from, double to) {
    ChangeCurrent(
        [&](std::size_t i) {
          // The mirroring is looked up at the time of the drag, not when the handler is set, so it
          // follows the curve that is current then. Changing sign is its own inverse, so the same
          // function leads back to the curve's voltages.
          const analysis::VoltageSpan span = analysis::ForwardAxisSpan(
              {from, to}, views_.at(session_.curve(i).id).graphs.mirrored);
          session_.DragRange(i, span.from_v, span.to_v);
        },
        Redraw::kFit);
  };
  calculator_.charts.SetRangeDragHandler(forward_drag);
  window_->charts().SetRangeDragHandler(drag);
}

}  // namespace tomvela::app
