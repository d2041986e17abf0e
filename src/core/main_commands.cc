/*
 * Carries out the window's commands: running the sweeps, clearing, saving logs and pictures, and
 * opening a data file. Parameters travel as text: a command that supplies them writes the view's
 * fields, and RunCharacteristics reads the fields back, fills run and sweeps into the view's
 * series and logs. Saving then takes whatever those logs hold. The file names are kept between
 * commands, with the dialog's filter name standing for "none chosen yet".
 */
#include "core/main_commands.h"

#include "core/data_file_reader.h"
#include "core/float_format.h"
#include "core/messages.h"
#include "core/settings_commands.h"
#include "core/start_checks.h"
#include "core/sweep_check.h"

namespace tomvela {

bool IsRememberedNameSet(const std::string& name) {
  // SaveLogAs leaves the filter name behind when its dialog is cancelled, so that counts as unset,
  // like an empty name.
  return !name.empty() && name != kTextFileFilterName;
}

MainCommands::MainCommands(MainView& view, NumberFormat field_format)
    : view_(view), field_format_(field_format) {}

double MainCommands::FieldNumber(Field field) const {
  // Parses with the same format the commands use to fill the fields, so the decimal separator
  // matches in both directions.
  return TextToFloat(view_.FieldText(field), field_format_);
}

CommandResult MainCommands::Button1Click() {
  StartTexts texts{view_.FieldText(Field::DonorDensity),
                   view_.FieldText(Field::Permittivity),
                   view_.FieldText(Field::DiffusionPotential),
                   view_.FieldText(Field::ElectrodeArea),
                   view_.Settings().EndText(),
                   view_.IsSelected(Characteristic::Cv),
                   view_.IsSelected(Characteristic::InvCapSquared)};
  // Checks the texts before RunCharacteristics clears anything, so a refused start keeps the
  // previous curves and logs.
  const StartCheck check = CheckStartTexts(texts, field_format_);
  if (!check.passed) {
    view_.ShowMessage(std::string(check.message));
    if (check.show_settings) view_.Settings().SetVisible(true);
    return CommandResult::kRefused;
  }
  return RunCharacteristics();
}

CommandResult MainCommands::N4Click() { return Button1Click(); }

CommandResult MainCommands::Button3Click() {
  // Fills in a fixed set of parameters and runs without CheckStartTexts. The fields receive
  // "1E15", "10", "0.6" and "1E-6", with the format's own decimal separator.
  view_.SetFieldText(Field::DonorDensity, FormatGeneral(1e15, field_format_));
  view_.SetFieldText(Field::Permittivity, std::to_string(10));
  view_.SetFieldText(Field::DiffusionPotential, FormatGeneral(0.6, field_format_));
  view_.SetFieldText(Field::ElectrodeArea, FormatGeneral(1e-6, field_format_));
  return RunCharacteristics();
}

CommandResult MainCommands::RunCharacteristics() {
  // Parameters, each stored as soon as it is read; the logs get them unscaled.
  const double donor_density = FieldNumber(Field::DonorDensity);
  run.DonorDensity = donor_density * kDonorDensityScale;
  run.Permittivity = FieldNumber(Field::Permittivity);
  run.DiffusionPotential = FieldNumber(Field::DiffusionPotential);
  const double electrode_area = FieldNumber(Field::ElectrodeArea);
  run.ElectrodeArea = electrode_area * kElectrodeAreaScale;
  // Takes density and area as typed, before scaling: for 1E16 the log header gets 1E16 while run
  // holds 1E22.
  const JunctionParameters entered{donor_density, run.Permittivity, run.DiffusionPotential,
                                   electrode_area};

  run.VacuumPermittivity = kVacuumPermittivity;
  run.ElementaryCharge = kElementaryCharge;

  // Both characteristics are cleared even when one is selected, so no curve or log of an earlier
  // run stays beside the new one.
  view_.Series(Characteristic::Cv).Clear();
  view_.Series(Characteristic::InvCapSquared).Clear();
  view_.Log(Characteristic::Cv).Clear();
  view_.Log(Characteristic::InvCapSquared).Clear();

  SettingsView& settings = view_.Settings();
  // The sweep texts and the flag are read after this call, so they include whatever it changes in
  // the settings.
  SetSweepSettings(settings, field_format_);
  run.SweepStart = TextToFloat(settings.StartText(), field_format_);
  run.SweepEnd = TextToFloat(settings.EndText(), field_format_);
  run.SweepStep = TextToFloat(settings.StepText(), field_format_);
  // Refuses without a message of its own. By now the series and logs are empty and run holds the
  // new parameters.
  if (settings.FlagText() == "0") return CommandResult::kRefused;

  SweepEnd first_early_end = SweepEnd::kFinished;
  auto note = [&](SweepEnd end) {
    // Keeps the first early end only. If the C-V sweep stalls and the 1/C^2 sweep is not
    // computable, the user is told about the stall; the second sweep runs either way.
    if (first_early_end == SweepEnd::kFinished) first_early_end = end;
  };
  // Knowing the count up front keeps a long sweep's log at one allocation.
  const std::size_t points =
      SweepPointCount(run.SweepStart, run.SweepEnd, run.SweepStep, kMaxSweepPoints);
  if (view_.IsSelected(Characteristic::Cv)) {
    CharacteristicLog& log = view_.Log(Characteristic::Cv);
    log.Reserve(points);
    view_.Series(Characteristic::Cv).Reserve(points);
    // The header has to go in before the sweep, which appends its points to the same log.
    log.WriteHeader(Characteristic::Cv, entered);
    note(SweepCapacitance(run, view_.Series(Characteristic::Cv), log));
  }
  if (view_.IsSelected(Characteristic::InvCapSquared)) {
    CharacteristicLog& log = view_.Log(Characteristic::InvCapSquared);
    log.Reserve(points);
    view_.Series(Characteristic::InvCapSquared).Reserve(points);
    log.WriteHeader(Characteristic::InvCapSquared, entered);
    note(SweepInvCapSquared(run, view_.Series(Characteristic::InvCapSquared), log));
  }
  // Also reached with neither characteristic selected: no sweep runs and the result is kCompleted.
  if (first_early_end == SweepEnd::kFinished) return CommandResult::kCompleted;
  // The points computed before the early end stay in the series and logs.
  view_.ShowMessage(std::string(first_early_end == SweepEnd::kStalled
                                    ? messages::kSweepStalled
                                    : messages::kNotComputable));
  return CommandResult::kStoppedEarly;
}

void MainCommands::Button4Click() {
  // Leaves run, the sweep settings and the remembered file names as they are.
  for (Field field : kAllFields) view_.SetFieldText(field, "");
  view_.Series(Characteristic::Cv).Clear();
  view_.Series(Characteristic::InvCapSquared).Clear();
  view_.Log(Characteristic::Cv).Clear();
  view_.Log(Characteristic::InvCapSquared).Clear();
}

void MainCommands::N6Click() { view_.Settings().SetVisible(true); }

void MainCommands::About1Click() { view_.ShowMessage(std::string(messages::kAbout)); }

void MainCommands::SaveLogAs(Characteristic c, std::string& remembered_name) {
  // The earlier name is dropped before the dialog opens, so after a cancel Save1Click asks again
  // instead of writing to the old file.
  remembered_name = kTextFileFilterName;
  if (auto chosen = view_.RunSaveDialog(remembered_name)) {
    remembered_name = *chosen;
    SaveLogToFile(view_.Log(c), remembered_name);
  }
  // Done after a cancel as well.
  view_.SetSaveEnabled(true);
}

void MainCommands::CV1Click() { SaveLogAs(Characteristic::Cv, CvFileName); }

void MainCommands::N1C2V1Click() { SaveLogAs(Characteristic::InvCapSquared, InvFileName); }

void MainCommands::CV1C2V1Click() {
  // The 1/C^2 dialog comes first, and cancelling it does not prevent the C-V one.
  N1C2V1Click();
  CV1Click();
}

void MainCommands::Save1Click() {
  const bool cv = view_.IsSelected(Characteristic::Cv);
  const bool inv = view_.IsSelected(Characteristic::InvCapSquared);
  // Both names must be set, even when one characteristic is selected. With CvFileName "a.txt" and
  // InvFileName empty, saving C-V alone opens the dialog again.
  if (IsRememberedNameSet(CvFileName) && IsRememberedNameSet(InvFileName)) {
    if (cv) SaveLogToFile(view_.Log(Characteristic::Cv), CvFileName);
    if (inv) SaveLogToFile(view_.Log(Characteristic::InvCapSquared), InvFileName);
    return;
  }
  if (cv && inv) CV1C2V1Click();
  else if (cv) CV1Click();
  else if (inv) N1C2V1Click();
}

CommandResult MainCommands::Open1Click() {
  const auto path = view_.RunOpenDialog();
  if (!path) return CommandResult::kCancelled;
  const auto head = ReadDataFileHead(*path);
  if (!head) {
    view_.ShowMessage(std::string(messages::kOpenFailed));
    return CommandResult::kOpenFailed;
  }
  // A file without parameters leaves the fields alone, and the run below uses the texts already
  // there.
  if (head->parameters) {
    for (Field field : kAllFields) {
      // The enum value is the index, so the order of Field must match the order of the parameters
      // in the file head.
      const double value = (*head->parameters)[static_cast<std::size_t>(field)];
      view_.SetFieldText(field, FormatGeneral(value, field_format_));
    }
  }
  // The curves are computed anew from the fields and the current sweep settings; no points are
  // taken from the file here.
  const CommandResult result = RunCharacteristics();
  view_.SetSaveEnabled(true);
  return result;
}

void MainCommands::SavePictureAs(Characteristic c) {
  // One name serves both charts, and each call resets it; after a cancel it holds the filter name.
  PictureFileName = kPictureFileFilterName;
  const auto chosen = view_.RunPictureDialog(PictureFileName);
  if (!chosen) return;
  PictureFileName = *chosen;
  view_.SaveChartPicture(c, PictureFileName);
}

void MainCommands::CV2Click() { SavePictureAs(Characteristic::Cv); }

void MainCommands::N1C2V2Click() { SavePictureAs(Characteristic::InvCapSquared); }

void MainCommands::CV1C2V2Click() {
  // C-V comes first here, the reverse of CV1C2V1Click. Each picture has its own dialog, so
  // cancelling one still offers the other.
  CV2Click();
  N1C2V2Click();
}

}  // namespace tomvela
