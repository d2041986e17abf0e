// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis_controller.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <stdexcept>

#include "app/analysis_loader.h"
#include "app/analysis_window.h"
#include "app/dialogs.h"
#include "app/file_questions.h"
#include "app/main_window.h"
#include "chart/characteristic_chart.h"
#include "chart/chart_picture.h"
#include "chart/measured_overlay.h"
#include "chart/profile_chart.h"
#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/model/model.h"
#include "core/text/text.h"

namespace tomvela::app {
namespace {

// From this many points a curve's graphs are made again off the GUI thread
// (about 35 ms of work here for 100,000 points on a busy machine).
constexpr std::size_t kBackgroundGraphPoints = 100'000;

using analysis::CurvePoints;
using analysis::FitPlot;

// Text that does not parse gives nullopt instead of an error, for callers that can do without the
// number.
std::optional<double> FieldNumber(const std::string& text, NumberFormat format) {
  const ParseResult parsed = ParseFloat(text, format);
  if (!parsed) return std::nullopt;
  return parsed.value;
}

// Empty is "not given"; anything else must be a number.
std::optional<double> OptionalNumber(const std::string& text, NumberFormat format) {
  // Spaces alone count as empty, so "  " gives nullopt. Other blanks, such as a tab, go on to
  // TextToFloat.
  if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return TextToFloat(text, format);
}

// The first true flag wins, in the order option, file, field: with no option but both a file value
// and a field value, the result is kFile.
ValueSource SourceOf(bool option, bool file, bool field) {
  if (option) return ValueSource::kOption;
  if (file) return ValueSource::kFile;
  if (field) return ValueSource::kMainWindow;
  return ValueSource::kNone;
}

// A curve as the charts' CSV names it: its file as the summary shows it, and
// its sweep.
//   "/d/cigs-303K.txt", sweep 2 -> "cigs-303K.txt sweep 2"
QString CurveName(const analysis::SessionCurve& curve) {
  return QFileInfo(QString::fromStdString(curve.file)).fileName() + QStringLiteral(" sweep ") +
         QString::number(curve.sweep);
}

// CvFit and InvFit show one fit in two charts. Both carry the same first and last, but the C-V
// chart gets the model's curve and the 1/C² chart the fitted line.
OverlayFit CvFit(const FitPlot& fit) { return {fit.first, fit.last, fit.model_v, fit.model_c_uf}; }
OverlayFit InvFit(const FitPlot& fit) {
  return {fit.first, fit.last, fit.line_v, fit.line_inv_c2_uf};
}

}  // namespace

// Wires the window, the loader and the worker pool to this object. The loader hands finished files
// to Take and reports its busy state to SetLoading; both callbacks hold this.
AnalysisController::AnalysisController(MainWindow& main_window, FileQuestions& questions,
                                       NumberFormat field_format)
    : main_window_(main_window),
      questions_(questions),
      field_format_(field_format),
      window_(std::make_unique<AnalysisWindow>(*this, field_format)),
      loader_(std::make_unique<AnalysisLoader>([this](LoadedFile file) { Take(std::move(file)); },
                                               [this](bool loading) { SetLoading(loading); })),
      plot_pool_(std::make_unique<QThreadPool>()) {
  // One thread, so background graph jobs run one after another and the rest wait in the pool's
  // queue.
  plot_pool_->setMaxThreadCount(1);
}

// A running job uses this and window_, so it must end before the members are destroyed. A result
// still queued for the window is dropped by Qt when the window goes.
AnalysisController::~AnalysisController() { plot_pool_->waitForDone(); }

// current_ is a plain index and may point past the end, as it does with an empty list (0 >= 0).
// Callers test this result before they use current_.
std::optional<std::size_t> AnalysisController::current() const {
  if (current_ >= session_.size()) return std::nullopt;
  return current_;
}

bool AnalysisController::loading() const { return loader_->loading(); }

void AnalysisController::ShowWindow() {
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void AnalysisController::OpenMeasured() {
  // A second load is not started while one runs, even if this is called by some way other than the
  // disabled button.
  if (loader_->loading()) return;
  std::vector<std::string> paths = questions_.AskMeasuredPaths();
  if (paths.empty()) return;
  Load(std::move(paths));
}

// Main window fields that do not parse become "not given", so a half-typed εs or S there does not
// stop a file from loading.
analysis::CurveDefaults AnalysisController::Defaults(
    const analysis::AnalysisSettings& options) const {
  const JunctionTexts fields = main_window_.FieldTexts();
  return {options, FieldNumber(fields.permittivity, field_format_),
          FieldNumber(fields.electrode_area, field_format_)};
}

void AnalysisController::Load(std::vector<std::string> paths,
                              const analysis::AnalysisSettings& options) {
  ShowWindow();
  // The defaults are read now, as the load starts. Take works from the defaults that come with the
  // loaded file, not from the fields as they stand by then.
  loader_->Load(std::move(paths), Defaults(options));
}

void AnalysisController::SetLoading(bool loading) {
  window_->SetLoading(loading);
  main_window_.SetMeasuredOpenEnabled(!loading);
}

void AnalysisController::Take(LoadedFile file) {
  // A file with an error lists nothing and leaves the curves already shown as they are.
  if (!file.error.empty()) {
    ShowErrorBox(file.error);
    return;
  }
  if (file.curves.empty()) return;
  const analysis::CurveDefaults& d = file.defaults;
  // Noted before the new curves are added, because only the first curves to arrive set the current
  // one; later files leave the user's choice alone.
  const bool listed_before = session_.size() > 0;
  std::vector<analysis::SessionCurve> curves;
  for (LoadedCurve& loaded : file.curves) {
    const analysis::SessionCurve& c = loaded.curve;
    // In the order LoadMeasured chooses: the command line, the file, the main window.
    const CurveSources sources{
        c.inputs.permittivity
            ? SourceOf(d.options.permittivity.has_value(), c.facts.permittivity.has_value(),
                       d.field_permittivity.has_value())
            : ValueSource::kNone,
        c.inputs.area_mm2 ? SourceOf(d.options.area_mm2.has_value(), c.facts.area_mm2.has_value(),
                                     d.field_area_mm2.has_value())
                          : ValueSource::kNone,
        c.inputs.temperature_k ? SourceOf(d.options.temperature_k.has_value(),
                                          c.facts.temperature_k.has_value(), false)
                               : ValueSource::kNone};
    // c refers to loaded.curve, so the sources have to be worked out before the move on the next
    // line. views_ and the session's curves are matched by index, which is why one view is pushed
    // for each curve, in the same order.
    views_.push_back({std::move(loaded.graphs), std::move(loaded.fit), sources});
    curves.push_back(std::move(loaded.curve));
  }
  if (!listed_before) current_ = 0;
  session_.Add(std::move(curves));
  DrawAll();
  ShowSession();
}

void AnalysisController::Select(std::size_t curve) {
  // Also returns when the curve is already current, which saves a needless Refresh.
  if (curve >= session_.size() || curve == current_) return;
  current_ = curve;
  window_->profile_chart().SetCurrent(current_);
  ShowSession();
}

// The common path of the edits to the current curve. change gets the curve's index and may throw;
// the fields are then shown again and the error goes on to RunGuarded. points_change tells whether
// the plotted points depend on the setting: if so, the graphs are made again and all is redrawn,
// otherwise the fit alone is.
template <typename Change>
void AnalysisController::ChangeCurrent(Change&& change, bool points_change) {
  if (!current()) return;
  const std::size_t index = current_;
  // Read before the change, because afterwards it would no longer tell whether the curve had
  // results to fall back on.
  const bool had_results = session_.curve(index).analysis.has_value();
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
  if (points_change) {
    // DrawAll draws what views_ holds and computes no fit, so the fit is renewed here. For a curve
    // whose graphs are made in the background, DrawAll shows the former graphs until TakeGraphs
    // brings the new ones.
    views_[index].fit = analysis::FitOf(session_.curve(index));
    RebuildGraphs(index);
    DrawAll();
  } else {
    DrawFit(index);
  }
  ShowSession();
}

void AnalysisController::CommitPermittivity(const std::string& text) {
  ChangeCurrent(
      [&](std::size_t i) {
        session_.SetPermittivity(i, TextToFloat(text, field_format_));
        views_[i].sources.permittivity = ValueSource::kTyped;
      },
      true);
}

void AnalysisController::CommitArea(const std::string& text) {
  ChangeCurrent(
      [&](std::size_t i) {
        session_.SetArea(i, TextToFloat(text, field_format_));
        views_[i].sources.area = ValueSource::kTyped;
      },
      true);
}

void AnalysisController::CommitTemperature(const std::string& text) {
  ChangeCurrent(
      [&](std::size_t i) {
        // Unlike εs and S, the temperature may be emptied: the curve then has none, and its source
        // becomes kNone instead of kTyped.
        const std::optional<double> t = OptionalNumber(text, field_format_);
        session_.SetTemperature(i, t);
        views_[i].sources.temperature = t ? ValueSource::kTyped : ValueSource::kNone;
      },
      false);
}

void AnalysisController::CommitRange(const std::string& from, const std::string& to) {
  ChangeCurrent(
      [&](std::size_t i) {
        // Parsed in a statement of its own because C++ leaves the order of evaluating arguments
        // open. When both texts are bad, the error is then the one for the lower field, from.
        const std::optional<double> from_v = OptionalNumber(from, field_format_);
        session_.SetRange(i, from_v, OptionalNumber(to, field_format_));
      },
      false);
}

void AnalysisController::AutomaticRange() {
  ChangeCurrent([&](std::size_t i) { session_.SetRange(i, std::nullopt, std::nullopt); }, false);
}

void AnalysisController::RemoveCurrent() {
  if (!current()) return;
  session_.Remove(current_);
  views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(current_));
  // Keeps the selection inside the list. Removing curve 2 of 0..2 makes curve 1 current; removing
  // curve 1 leaves the index at 1, now the curve that followed. After the last removal current_ is
  // 0 and current() gives nullopt.
  if (current_ > 0 && current_ >= session_.size()) --current_;
  DrawAll();
  ShowSession();
}

void AnalysisController::ApplyToModel() {
  if (!current()) return;
  RunGuarded([&] {
    const analysis::SessionCurve& curve = session_.curve(current_);
    const std::string area_text = main_window_.FieldTexts().electrode_area;
    // The main window's S matters only for a curve per area without one; a
    // field that is no number is refused only then.
    const double main_area = curve.inputs.area_mm2
                                 ? FieldNumber(area_text, field_format_).value_or(0)
                                 : TextToFloat(area_text, field_format_);
    // The main window is written only after the junction has been worked out, so an error here
    // leaves its fields unchanged.
    const JunctionParameters junction = analysis::FittedJunction(curve, main_area);
    main_window_.SetFieldTexts(FormatJunctionTexts(junction, field_format_));
  });
}

void AnalysisController::CopySummary() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(session_.SummaryTsv()));
}

void AnalysisController::SaveSummaryCsv() {
  RunGuarded([&] {
    const std::string csv =
        session_.SummaryCsv();  // made before the question: it cannot fail after
    if (const auto path = questions_.AskSummaryCsvPath()) WriteFileAtomically(*path, csv);
  });
}

void AnalysisController::SaveProfilePicture() {
  RunGuarded([&] {
    const auto path = questions_.AskPlotPicturePath();
    if (!path) return;
    try {
      // A std::invalid_argument is turned into a message naming the path; other exceptions pass to
      // RunGuarded as they are.
      SavePlotPicture(window_->profile_chart(), *path, questions_.png_size().Raster());
    } catch (const std::invalid_argument&) {
      throw Error(QCoreApplication::translate("AnalysisWindow",
                                              "N(W) グラフは CSV ファイルには保存できません: %1")
                      .arg(QString::fromStdString(*path))
                      .toStdString());
    }
  });
}

void AnalysisController::CancelLoading() { loader_->Cancel(); }

// Hands the charts all curves afresh from views_ and the session, which must have matching indices
// by now. Call it after curves are added or removed or their graphs change; DrawFit is enough when
// only a fit does.
void AnalysisController::DrawAll() {
  std::vector<OverlayPoints> cv, inv;
  std::vector<ProfileCurve> profiles;
  for (std::size_t i = 0; i < views_.size(); ++i) {
    const QColor colour = OverlayColour(session_.curve(i).colour);
    const CurveGraphs& graphs = views_[i].graphs;
    const FitPlot& fit = views_[i].fit;
    const QString name = CurveName(session_.curve(i));
    cv.push_back({colour, graphs.cv, name});
    inv.push_back({colour, graphs.inv, name});
    profiles.push_back({colour, fit.window_from_um, fit.window_to_um, graphs.profile});
  }
  CharacteristicChart& cv_chart = main_window_.Chart(Characteristic::Cv);
  CharacteristicChart& inv_chart = main_window_.Chart(Characteristic::InvCapSquared);
  cv_chart.SetOverlays(std::move(cv));
  inv_chart.SetOverlays(std::move(inv));
  // Fits are addressed by overlay index, so they follow SetOverlays, which supplies the overlays
  // they belong to.
  for (std::size_t i = 0; i < views_.size(); ++i) {
    cv_chart.SetOverlayFit(i, CvFit(views_[i].fit));
    inv_chart.SetOverlayFit(i, InvFit(views_[i].fit));
  }
  window_->profile_chart().SetCurves(std::move(profiles));
  window_->profile_chart().SetCurrent(current_);
  UpdateSpanHandler();
}

void AnalysisController::RebuildGraphs(std::size_t index) {
  const analysis::SessionCurve& curve = session_.curve(index);
  CurveView& view = views_[index];
  // Numbered before the size test, so that graphs made at once also outdate a job still running.
  // If request 7 is in the background when request 8 comes, the view wants 8 and the result of 7
  // is dropped.
  const std::uint64_t wanted = view.graphs_wanted = ++graphs_asked_;
  // 99,999 points are handled here and now, 100,000 go to the worker. A curve without an analysis
  // also stays here, which the dereference of the permittivity below relies on.
  if (!curve.analysis || curve.analysis->curve.voltage.size() < kBackgroundGraphPoints) {
    view.graphs = GraphsOf(analysis::PointsOf(curve));
    return;
  }
  // The worker analyses the points as read again, with the same inputs,
  // rather than take a copy of the session's curve: the session may change
  // meanwhile, and copying a million points would hold the GUI thread as
  // long as the work it spares. The points as read never change.
  const analysis::CurveInputs& in = curve.inputs;
  const analysis::CurveSettings settings{*in.permittivity, in.area_mm2, in.temperature_k,
                                         std::nullopt,     in.from_v,   in.to_v};
  // The inputs are captured by copy, although in is a reference, so the worker reads no
  // CurveInputs that belongs to the session.
  plot_pool_->start([this, measured = curve.measured, in, settings, id = curve.colour, wanted] {
    analysis::SessionCurve again;
    again.inputs = in;
    again.measured = measured;
    try {
      again.analysis = analysis::AnalyzeCurve(*measured, settings);
    } catch (const std::exception&) {
      return;  // the session's own analysis of the same inputs succeeded
    }
    CurveGraphs graphs = GraphsOf(analysis::PointsOf(again));
    // Queued to the window's thread, because views_, the session and the charts are used there
    // without a lock. The lambda is mutable so that the graphs can be moved out of it instead of
    // copied.
    QMetaObject::invokeMethod(
        window_.get(),
        [this, id, wanted, graphs = std::move(graphs)]() mutable {
          TakeGraphs(id, wanted, std::move(graphs));
        },
        Qt::QueuedConnection);
  });
}

// Looks the curve up by its colour number, since its index may have shifted while the worker ran.
// The request number must match as well.
void AnalysisController::TakeGraphs(int curve_id, std::uint64_t wanted, CurveGraphs graphs) {
  for (std::size_t i = 0; i < views_.size(); ++i) {
    // A curve removed meanwhile, or changed again, takes nothing.
    if (session_.curve(i).colour != curve_id || views_[i].graphs_wanted != wanted) continue;
    views_[i].graphs = std::move(graphs);
    DrawAll();
    return;
  }
}

// Renews one curve's fit in the three charts without touching their points. The curve must already
// be in the charts, put there by DrawAll.
void AnalysisController::DrawFit(std::size_t curve) {
  CurveView& view = views_.at(curve);
  view.fit = analysis::FitOf(session_.curve(curve));
  main_window_.Chart(Characteristic::Cv).SetOverlayFit(curve, CvFit(view.fit));
  main_window_.Chart(Characteristic::InvCapSquared).SetOverlayFit(curve, InvFit(view.fit));
  window_->profile_chart().SetWindow(curve, view.fit.window_from_um, view.fit.window_to_um);
}

void AnalysisController::ShowSession() { window_->Refresh(); }

void AnalysisController::UpdateSpanHandler() {
  CharacteristicChart& inv_chart = main_window_.Chart(Characteristic::InvCapSquared);
  // With no curve listed there is nothing for a dragged span to change, so the handler is taken
  // off the chart.
  if (session_.size() == 0) {
    inv_chart.SetSpanHandler(nullptr);
    return;
  }
  inv_chart.SetSpanHandler([this](double from, double to) {
    // The curve is looked up when the drag ends in this call, not when the handler is set, so the
    // range goes to whichever curve is current then.
    ChangeCurrent([&](std::size_t i) { session_.SetRange(i, from, to); }, false);
  });
}

}  // namespace tomvela::app
