#include "core/session/characteristic_runner.h"

#include "core/files/data_file_reader.h"
#include "core/messages.h"
#include "core/model/start_checks.h"

namespace tomvela {

CharacteristicRunner::CharacteristicRunner(NumberFormat field_format, RunFeedback& feedback,
                                           RunOutputs outputs)
    : field_format_(field_format), feedback_(feedback), outputs_(outputs) {}

CommandResult CharacteristicRunner::Start(const InputSnapshot& input) {
  const StartCheck check =
      CheckStartTexts({input.parameters, input.sweep.end, input.selection}, field_format_);
  if (!check.passed()) {
    feedback_.ShowMessage(check.message);
    if (check.show_sweep_settings) feedback_.SetSweepSettingsVisible(true);
    return CommandResult::kRefused;
  }
  return Run(*check.parameters, input.sweep, input.selection);
}

CommandResult CharacteristicRunner::RunSample(const InputSnapshot& input) {
  const JunctionTexts sample = SampleJunctionTexts(field_format_);
  feedback_.SetFieldTexts(sample);
  return RunTexts(sample, input);
}

CommandResult CharacteristicRunner::RunDataFile(const std::string& path,
                                                const InputSnapshot& input) {
  const auto head = ReadDataFileHead(path);
  if (!head) {
    feedback_.ShowMessage(messages::kOpenFailed);
    return CommandResult::kOpenFailed;
  }
  if (!head->parameters) return RunWithoutChecks(input);
  const auto& [donor_density, permittivity, potential, area] = *head->parameters;
  const JunctionTexts shown =
      FormatJunctionTexts({donor_density, permittivity, potential, area}, field_format_);
  feedback_.SetFieldTexts(shown);
  // The run reads the numbers back from the texts the fields now show, so it
  // computes with what the user sees (15 significant digits), as Start would.
  return RunTexts(shown, input);
}

CommandResult CharacteristicRunner::RunWithoutChecks(const InputSnapshot& input) {
  return RunTexts(input.parameters, input);
}

CommandResult CharacteristicRunner::RunTexts(const JunctionTexts& parameters,
                                             const InputSnapshot& input) {
  return Run(ConvertJunctionTexts(parameters, field_format_), input.sweep, input.selection);
}

bool CharacteristicRunner::ApplySweepSettings(const SweepTexts& texts) {
  return CheckSweep(texts).sweep.has_value();
}

SweepCheck CharacteristicRunner::CheckSweep(const SweepTexts& texts) {
  sweep_check_ = SweepCheckOutcome::kRefused;  // and so it stays if a text does not convert
  const SweepCheck check = CheckSweepTexts(texts, field_format_);
  if (check.sweep) {
    feedback_.SetSweepSettingsVisible(false);
    sweep_check_ = SweepCheckOutcome::kAccepted;
  } else {
    feedback_.ShowMessage(check.message);
    feedback_.SetSweepSettingsVisible(true);
  }
  return check;
}

void CharacteristicRunner::ClearOutputs() {
  for (SeriesSink* series : outputs_.series) series->Clear();
  for (CharacteristicLog* log : outputs_.logs) log->Clear();
}

CommandResult CharacteristicRunner::Run(const JunctionParameters& parameters,
                                        const SweepTexts& sweep_texts, Selection selection) {
  ClearOutputs();
  const SweepCheck check = CheckSweep(sweep_texts);
  if (!check.sweep) {
    // A refused sweep's texts are still read, so that one which is not a
    // number shows its conversion error after the refusal's message.
    ConvertSweepTexts(sweep_texts, field_format_);
    return CommandResult::kRefused;
  }
  last_run_ = LastRun{parameters, *check.sweep, selection};

  // Knowing the count up front keeps a long sweep's log at one allocation.
  const std::size_t points = SweepPointCount(*check.sweep, kMaxSweepPoints);
  SweepEnd first_early_end = SweepEnd::kFinished;
  for (Characteristic c : kBothCharacteristics) {
    if (!selection.Has(c)) continue;
    const SweepEnd end = SweepInto(c, parameters, *check.sweep, points);
    if (first_early_end == SweepEnd::kFinished) first_early_end = end;
  }
  if (first_early_end == SweepEnd::kFinished) return CommandResult::kCompleted;
  feedback_.ShowMessage(first_early_end == SweepEnd::kStalled ? messages::kSweepStalled
                                                              : messages::kNotComputable);
  return CommandResult::kStoppedEarly;
}

SweepEnd CharacteristicRunner::SweepInto(Characteristic c, const JunctionParameters& parameters,
                                         const Sweep& sweep, std::size_t points) {
  CharacteristicLog& log = *outputs_.logs[IndexOf(c)];
  SeriesSink& series = *outputs_.series[IndexOf(c)];
  log.Reserve(points);
  series.Reserve(points);
  log.WriteHeader(c, parameters);
  return SweepCharacteristic(JunctionModel(parameters), c, sweep,
                             [&](double voltage, double value, double plotted) {
                               series.Add(voltage, plotted);
                               log.WritePoint(voltage, value);
                             });
}

}  // namespace tomvela
