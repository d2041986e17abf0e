// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/session.h"

#include "core/errors/errors.h"
#include "core/files/files.h"

namespace tomvela {
namespace {

// Logs and series are paired by position, so the series must stay in the order of the logs, C-V
// first.
RunOutputs OutputsOf(std::array<CharacteristicLog, 2>& logs, ChartPort& charts) {
  return {{&logs[0], &logs[1]},
          {&charts.Series(Characteristic::Cv), &charts.Series(Characteristic::InvCapSquared)}};
}

}  // namespace

// The runner is given pointers to logs_, which must therefore stay declared before runner_ in the
// class so that it is constructed first.
Session::Session(UserPort& user, ChartPort& charts, NumberFormat field_format,
                 BackgroundRuns* background)
    : user_(user),
      charts_(charts),
      runner_(field_format, user, OutputsOf(logs_, charts), background) {}

CommandResult Session::Start(const InputSnapshot& input) { return runner_.Start(input); }

CommandResult Session::RunSample(const InputSnapshot& input) { return runner_.RunSample(input); }

CommandResult Session::OpenDataFile(const InputSnapshot& input) {
  const auto path = user_.AskOpenPath();
  if (!path) return CommandResult::kCancelled;
  return OpenDataFileAt(*path, input);
}

CommandResult Session::OpenDataFileAt(const std::string& path, const InputSnapshot& input) {
  const CommandResult result = runner_.RunDataFile(path, input);
  // A refused run enables the save too; only a file that failed to open, or an Error thrown by the
  // run, leaves it as it was.
  if (result != CommandResult::kOpenFailed) user_.SetSaveEnabled(true);
  return result;
}

bool Session::ApplySweepSettings(const SweepTexts& texts) {
  return runner_.ApplySweepSettings(texts);
}

void Session::Clear() {
  user_.SetFieldTexts({});
  runner_.ClearOutputs();
}

void Session::SaveLogAs(Characteristic c) {
  // A cancel forgets the name: the overwrite save then asks again.
  std::optional<std::string>& name = log_file_names_[IndexOf(c)];
  // The name is stored before the write, so it stays remembered even when the write throws.
  name = user_.AskSavePath(SaveQuestion::kLog);
  if (name) SaveLogToFile(Log(c), *name);
  user_.SetSaveEnabled(true);
}

void Session::SaveBothLogsAs() {
  SaveLogAs(Characteristic::InvCapSquared);
  SaveLogAs(Characteristic::Cv);
}

void Session::OverwriteSave(Selection ticked) {
  // Both names are needed even when one log is ticked: with only the C-V name remembered and only
  // C-V ticked, the user is asked again.
  if (log_file_names_[0] && log_file_names_[1]) {
    for (Characteristic c : kBothCharacteristics) {
      if (ticked.Has(c)) SaveLogToFile(Log(c), *LogFileName(c));
    }
    return;
  }
  // With nothing ticked no branch is taken and no question appears.
  if (ticked.cv && ticked.inv_cap_squared)
    SaveBothLogsAs();
  else if (ticked.cv)
    SaveLogAs(Characteristic::Cv);
  else if (ticked.inv_cap_squared)
    SaveLogAs(Characteristic::InvCapSquared);
}

void Session::SavePictureAs(Characteristic c) {
  // A cancel overwrites the earlier picture name with nullopt.
  picture_file_name_ = user_.AskSavePath(SaveQuestion::kPicture);
  if (!picture_file_name_) return;
  // The plotted points come from the log, which holds them as the run made
  // them, and the chart adds what it draws besides; every other format is a
  // drawing of the chart.
  if (PictureFormatOf(*picture_file_name_) == PictureFormat::kCsv) {
    SavePlottedPointsCsv(c, Log(c).points(), *picture_file_name_, charts_.DrawnBesideSeries(c));
  } else {
    charts_.SaveChartPicture(c, *picture_file_name_);
  }
}

// Both questions share picture_file_name_, so the second answer replaces the first. An Error from
// the first save skips the second question.
void Session::SaveBothPicturesAs() {
  SavePictureAs(Characteristic::Cv);
  SavePictureAs(Characteristic::InvCapSquared);
}

void Session::ShowSweepSettings() { user_.SetSweepSettingsVisible(true); }

void Session::ShowAbout() { user_.ShowMessage(messages::kAbout); }  // the same in every language

}  // namespace tomvela
