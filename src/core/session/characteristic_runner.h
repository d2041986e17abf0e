// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands that compute the characteristics, shared by the desktop
// program's session and tomvela-cli: Start, the check command, the run of an
// opened data file and the sweep settings' Set. A runner writes into the logs
// and series it was given and tells the user through a RunFeedback.
//
// Errors (a text that is not a number) leave a command as tomvela::Error with
// the user's message; what the command did before stays done, so a run that
// fails at a sweep text has cleared the logs and series. A run that cannot get
// the memory for its points says so and leaves the last run's logs and series
// as they were.
//
//   Start({{"1E15", "10", "0.6", "1E-6"}, {"-10", "0.59", "0.1"}, {}})
//     -> kCompleted; each log holds 11 + 106 lines, each series 106 points
//   Start({{"", ...}, ...}) -> kRefused after "ドナー密度が正しくありません"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/files/files.h"
#include "core/model/model.h"
#include "core/session/background_runs.h"
#include "core/session/chart_port.h"
#include "core/session/input_snapshot.h"
#include "core/session/run_feedback.h"
#include "core/session/run_job.h"

namespace tomvela {

// How a command that may run ended; the desktop program ignores it,
// tomvela-cli turns it into its exit status.
enum class CommandResult {
  kCompleted,     // ran to its end
  kStoppedEarly,  // a sweep was cut short; the user was told why
  kRefused,       // a check refused and showed its message
  kCancelled,     // the user cancelled a dialog
  kOpenFailed,    // the data file could not be opened
  kOutOfMemory,   // a run could not get its memory; the last run's results stay
  kRunning,       // a long run goes on in the background (background_runs.h)
};

// Where a run's points go, by characteristic.
struct RunOutputs {
  std::array<CharacteristicLog*, 2> logs;
  std::array<SeriesSink*, 2> series;
};

class CharacteristicRunner {
 public:
  // field_format: the decimal separator the fields are read and written with.
  // background: where long runs go; without it every run is computed at once.
  CharacteristicRunner(NumberFormat field_format, RunFeedback& feedback, RunOutputs outputs,
                       BackgroundRuns* background = nullptr);

  // The start checks, then a run of the checked numbers.
  CommandResult Start(const InputSnapshot& input);
  // A run of the parameter texts as they are, without the start checks.
  CommandResult RunWithoutChecks(const InputSnapshot& input);
  // The sample parameters into the fields, then a run without the checks.
  CommandResult RunSample(const InputSnapshot& input);
  // The four parameters at the head of the data file at path into the fields
  // (the fields stay as they are when it has fewer than two numbers), then a
  // run without the checks. "ファイルを開けませんでした。" when it cannot be read.
  CommandResult RunDataFile(const std::string& path, const InputSnapshot& input);
  // The sweep check on its own: accepted puts the settings away, refused
  // shows the message and brings them up. True when accepted.
  bool ApplySweepSettings(const SweepTexts& texts);
  // Empties both logs and both series.
  void ClearOutputs();

  SweepCheckOutcome sweep_check() const { return sweep_check_; }
  // The last run that computed; its outputs went on show.
  const std::optional<LastRun>& last_run() const { return last_run_; }

 private:
  CommandResult RunTexts(const JunctionTexts& parameters, const InputSnapshot& input);
  CommandResult Run(const JunctionParameters& parameters, const SweepTexts& sweep,
                    Selection selection);
  SweepCheck CheckSweep(const SweepTexts& texts);
  std::shared_ptr<RunJob> MakeJob(const LastRun& run);
  // Puts a computed job's outputs on show, or says it had no memory.
  CommandResult Finish(RunJob& job);
  static std::string_view EarlyEndMessage(SweepEnd end);

  NumberFormat field_format_;
  RunFeedback& feedback_;
  RunOutputs outputs_;
  BackgroundRuns* background_;
  SweepCheckOutcome sweep_check_ = SweepCheckOutcome::kNotChecked;
  std::optional<LastRun> last_run_;
};

}  // namespace tomvela
