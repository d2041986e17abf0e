// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a user's session holds, and the commands of the main window and the
// sweep settings on it: the two characteristic logs, the parameters and sweep
// last run, the sweep check's outcome, and the file names the user last chose.
//
// Each command takes what it needs of the interface as an InputSnapshot and
// reaches the user only through the UserPort and the charts only through the
// ChartPort. Errors (a text that is not a number, a file that cannot be
// written) leave a command as tomvela::Error with the user's message; what the
// command did before stays done. The caller shows ErrorBoxText(e.what()).
//
//   SaveLogAs(Cv): the remembered name is forgotten, the user is asked, the
//   log is written to the chosen path, which is remembered; a cancel leaves
//   no name. Either way the overwrite save is offered afterwards.

#include <array>
#include <optional>
#include <string>

#include "core/files/files.h"
#include "core/session/background_runs.h"
#include "core/session/characteristic_runner.h"
#include "core/session/chart_port.h"
#include "core/session/input_snapshot.h"
#include "core/session/run_feedback.h"
#include "core/session/run_job.h"
#include "core/session/user_port.h"

namespace tomvela {

class Session {
 public:
  // field_format: the decimal separator of the fields, from the user's locale.
  // background: where long runs go (characteristic_runner.h); none computes
  // every run at once.
  Session(UserPort& user, ChartPort& charts, NumberFormat field_format,
          BackgroundRuns* background = nullptr);

  // Runs (characteristic_runner.h).
  CommandResult Start(const InputSnapshot& input);
  CommandResult RunSample(const InputSnapshot& input);
  // Asks for a data file, then runs it; offers the overwrite save after a run.
  CommandResult OpenDataFile(const InputSnapshot& input);
  // The same with the file given (dropped on the window): no question.
  CommandResult OpenDataFileAt(const std::string& path, const InputSnapshot& input);
  bool ApplySweepSettings(const SweepTexts& texts);
  // Empties the fields, the charts and the logs; nothing else.
  void Clear();

  void SaveLogAs(Characteristic c);
  // The 1/C²-V log first, then the C-V log.
  void SaveBothLogsAs();
  // With both names remembered, writes each ticked log to its name without a
  // question; otherwise asks as the "save as" commands do for the ticked logs.
  void OverwriteSave(Selection ticked);
  // Asks for a name, then saves the chart of c in the format its extension
  // names (picture_format.h): "cv.csv" gets the plotted points of the log
  // and whatever else the chart draws (ChartPort::DrawnBesideSeries), any
  // other name a picture drawn by the ChartPort.
  void SavePictureAs(Characteristic c);
  // The C-V chart first; each question picks its own format.
  void SaveBothPicturesAs();

  void ShowSweepSettings();
  void ShowAbout();

  const CharacteristicLog& Log(Characteristic c) const { return logs_[IndexOf(c)]; }
  const std::optional<std::string>& LogFileName(Characteristic c) const {
    return log_file_names_[IndexOf(c)];
  }
  const std::optional<std::string>& PictureFileName() const { return picture_file_name_; }
  SweepCheckOutcome sweep_check() const { return runner_.sweep_check(); }
  const std::optional<LastRun>& last_run() const { return runner_.last_run(); }

 private:
  UserPort& user_;
  ChartPort& charts_;
  std::array<CharacteristicLog, 2> logs_;
  std::array<std::optional<std::string>, 2> log_file_names_;
  std::optional<std::string> picture_file_name_;
  CharacteristicRunner runner_;
};

}  // namespace tomvela
