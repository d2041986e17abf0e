// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/analysis/analysis_controller.h"
#include "app/calculator/background_runner.h"
#include "app/widgets/dialogs.h"
#include "app/widgets/file_drops.h"
#include "app/calculator/help_window.h"
#include "app/calculator/main_window.h"
#include "app/calculator/settings_window.h"
#include "chart/characteristic/characteristic_chart.h"
#include "chart/characteristic/chart_picture.h"
#include "core/workspace/workspace.h"

namespace tomvela::app {

// Connects the windows, the analysis, the background runner and the session, and turns window
// commands into session calls. A typical command reads the windows into a snapshot, runs the
// session under RunGuarded and then refreshes the charts. The session reaches back through the
// port methods at the end, which forward to the windows and the file questions. The lambdas given
// to the members here use main_window_ and settings_window_, so those windows must be built before
// anything can call them.
Application::Application(NumberFormat field_format)
    : main_window_(std::make_unique<MainWindow>(*this)),
      help_window_(std::make_unique<HelpWindow>(*main_window_)),
      settings_window_(std::make_unique<SettingsWindow>(*this, field_format)),
      analysis_(std::make_unique<AnalysisController>(
          CalculatorLinks{.charts = *main_window_,
                          .beside = *main_window_,
                          .snapshot = [this] { return Snapshot(); },
                          .feedback = *this,
                          .loading_changed =
                              [this](bool loading) {
                                main_window_->SetMeasuredOpenEnabled(!loading);
                              }},
          file_questions_, field_format)),
      background_runner_(std::make_unique<BackgroundRunner>(
          *main_window_, [this](bool running) { SetRunning(running); })),
      session_(*this, *this, field_format, background_runner_.get()) {
  // The program ends only by closing the main window, Exit or End, and
  // without asking the other windows to close as Qt's quit would.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  AcceptFileDrops(main_window_.get(),
                  [this](std::vector<std::string> paths) { OpenDropped(paths); });
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to delete them. Members go in reverse order of declaration, so the runner's
// destructor can still call SetRunning on both windows when it cancels a run.
Application::~Application() = default;

// Takes the texts as they stand in the windows, unparsed. The sweep texts come straight from the
// settings window, whether or not it is visible.
InputSnapshot Application::Snapshot() const {
  return {main_window_->FieldTexts(), settings_window_->Texts(), main_window_->Ticked()};
}

template <typename Command>
void Application::RunAndRedraw(Command&& command) {
  // RunGuarded also returns when the command threw, so the charts are refreshed after a failure
  // too and show whatever the command changed before it.
  RunGuarded(std::forward<Command>(command));
  // A run gone to the background has changed nothing yet; its end queues
  // the charts' replots itself.
  if (!background_runner_->running()) main_window_->RefreshCharts();
}

void Application::Start() {
  RunAndRedraw([this] { session_.Start(Snapshot()); });
}
void Application::RunSample() {
  RunAndRedraw([this] { session_.RunSample(Snapshot()); });
}
void Application::Clear() {
  RunAndRedraw([this] { session_.Clear(); });
}
void Application::OpenDataFile() {
  RunAndRedraw([this] { session_.OpenDataFile(Snapshot()); });
}
void Application::OverwriteSave() {
  // Saving needs only the tick marks, not a full snapshot, and skips the chart refresh, as the
  // other save commands do.
  RunGuarded([this] { session_.OverwriteSave(main_window_->Ticked()); });
}
void Application::SaveLogAs(Characteristic c) {
  RunGuarded([this, c] { session_.SaveLogAs(c); });
}
void Application::SaveBothLogsAs() {
  RunGuarded([this] { session_.SaveBothLogsAs(); });
}
void Application::SavePictureAs(Characteristic c) {
  RunGuarded([this, c] { session_.SavePictureAs(c); });
}
void Application::SaveBothPicturesAs() {
  RunGuarded([this] { session_.SaveBothPicturesAs(); });
}
void Application::ShowSweepSettings() { session_.ShowSweepSettings(); }
void Application::ApplySweepSettings() {
  RunGuarded([this] { session_.ApplySweepSettings(settings_window_->Texts()); });
}
void Application::OpenMeasured() { analysis_->OpenMeasured(); }
void Application::OpenDropped(const std::vector<std::string>& paths) {
  const analysis::DroppedFiles files = analysis::SortDroppedFiles(paths);
  // As File ▸ Open, which is off while a run computes.
  if (files.data_file && !background_runner_->running()) {
    // The data file and the measured files are handled independently. With one data file and two
    // measured files dropped during a run, the data file is ignored without a message and the two
    // measured files still go to the analysis.
    RunAndRedraw([&] { session_.OpenDataFileAt(*files.data_file, Snapshot()); });
  }
  if (!files.measured.empty()) analysis_->OpenDropped(files.measured);
}
void Application::ShowAnalysis() { analysis_->ShowWindow(); }
void Application::ShowHelp() { help_window_->setVisible(true); }
void Application::ShowAbout() { session_.ShowAbout(); }

// Ending the program asks no window anything: the event loop stops, main
// returns 0, and the windows go without a close event.
void Application::Quit() {
  // Cancel joins the worker, so this can wait briefly for the job to notice the stop request; with
  // no run in progress it returns at once.
  background_runner_->Cancel();
  analysis_->CancelLoading();
  // Only tells the event loop to return; control comes back to the caller first, and the windows
  // still exist at this point.
  QCoreApplication::exit(0);
}

void Application::SetRunning(bool running) {
  // Called with true from the runner's Launch and with false from its EndRun, so a finished,
  // failed or cancelled run turns the commands back on alike.
  main_window_->SetRunning(running);
  settings_window_->SetApplyEnabled(!running);
}

void Application::ShowMessage(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character. The app::
  // prefix reaches the free function; the bare name would find this member again.
  app::ShowMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Application::SetSweepSettingsVisible(bool visible) { settings_window_->setVisible(visible); }

void Application::SetFieldTexts(const JunctionTexts& texts) { main_window_->SetFieldTexts(texts); }

void Application::SetSweepTexts(const SweepTexts& texts) { settings_window_->SetTexts(texts); }

std::optional<std::string> Application::AskSavePath(SaveQuestion question) {
  return file_questions_.AskSavePath(question);
}

std::optional<std::string> Application::AskOpenPath() { return file_questions_.AskOpenPath(); }

void Application::SetSaveEnabled(bool enabled) { main_window_->SetSaveEnabled(enabled); }

// Hands out the main window's own chart rather than a copy, so what the session writes goes
// straight into the chart on show.
SeriesSink& Application::Series(Characteristic c) { return main_window_->Chart(c); }

std::vector<DrawnSeries> Application::DrawnBesideSeries(Characteristic c) const {
  return main_window_->Chart(c).OverlaySeries();
}

void Application::SaveChartPicture(Characteristic c, const std::string& path) {
  // The size is read from file_questions_ at the moment of saving, so the picture follows the size
  // held there then.
  tomvela::SaveChartPicture(main_window_->Chart(c), path, file_questions_.png_size().Raster());
}

}  // namespace tomvela::app
