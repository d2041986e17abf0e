// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop program: the main, settings and help windows, the analysis
// (whose controller owns its window), the file questions and the session,
// owned here and nowhere else. The windows' buttons and menu items call the
// commands below; each command takes a snapshot of what the windows show,
// hands it to the Session, and lets the Session answer through the UserPort
// and ChartPort this object implements over the windows.
//
// A run that would take long computes on a worker thread (background_runner.h):
// the command returns at once and the charts and logs change when it ends.
//
// No command lets an exception out: one that leaves the session is shown in
// the error box, and what the command did before it stays done.

#include <memory>

#include "app/calculator/calculator_commands.h"
#include "app/widgets/file_questions.h"
#include "core/session/session.h"

namespace tomvela::app {

class AnalysisController;
class BackgroundRunner;
class HelpWindow;
class MainWindow;
class SettingsWindow;

class Application final : public CalculatorCommands, public UserPort, public ChartPort {
 public:
  // field_format: the locale's decimal separator, read once at start-up.
  explicit Application(NumberFormat field_format);
  // Deletes the windows without a close event.
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  MainWindow& main_window() const { return *main_window_; }
  SettingsWindow& settings_window() const { return *settings_window_; }
  HelpWindow& help_window() const { return *help_window_; }
  BackgroundRunner& background_runner() const { return *background_runner_; }
  const Session& session() const { return session_; }
  AnalysisController& analysis() const { return *analysis_; }

  // The commands of the windows.
  void Start() override;
  void RunSample() override;
  void Clear() override;
  void OpenDataFile() override;
  void OverwriteSave() override;
  void SaveLogAs(Characteristic c) override;
  void SaveBothLogsAs() override;
  void SavePictureAs(Characteristic c) override;
  void SaveBothPicturesAs() override;
  void ShowSweepSettings() override;
  void ApplySweepSettings() override;
  void OpenMeasured() override;
  // Files dropped on the main window, told apart by content
  // (core/workspace/dropped_files.h): a data file of ours opens as File ▸
  // Open opens it, measured files go to the analysis window.
  void OpenDropped(const std::vector<std::string>& paths);
  void ShowAnalysis() override;
  void ShowHelp() override;
  void ShowAbout() override;
  // Ends the program with status 0 without asking any window to close; a run
  // or a load of measured files in progress is cancelled.
  void Quit() override;

 private:
  // UserPort
  void ShowMessage(std::string_view text) override;
  void SetSweepSettingsVisible(bool visible) override;
  void SetFieldTexts(const JunctionTexts& texts) override;
  void SetSweepTexts(const SweepTexts& texts) override;
  std::optional<std::string> AskSavePath(SaveQuestion question) override;
  std::optional<std::string> AskOpenPath() override;
  void SetSaveEnabled(bool enabled) override;
  // ChartPort
  SeriesSink& Series(Characteristic c) override;
  void SaveChartPicture(Characteristic c, const std::string& path) override;
  std::vector<DrawnSeries> DrawnBesideSeries(Characteristic c) const override;

  InputSnapshot Snapshot() const;
  // Turns off, or back on, the commands a run in progress would conflict with.
  void SetRunning(bool running);
  // Runs a session command guarded, then draws the charts as it left them.
  template <typename Command>
  void RunAndRedraw(Command&& command);

  std::unique_ptr<MainWindow> main_window_;
  std::unique_ptr<HelpWindow> help_window_;
  std::unique_ptr<SettingsWindow> settings_window_;
  FileQuestions file_questions_;
  // The analysis window and its session, over the main window's charts.
  std::unique_ptr<AnalysisController> analysis_;
  // After the windows, whose charts its job fills; before the session that
  // launches runs on it.
  std::unique_ptr<BackgroundRunner> background_runner_;
  Session session_;  // after the windows: it holds the charts' series
};

}  // namespace tomvela::app
