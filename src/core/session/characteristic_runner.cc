#include "core/session/characteristic_runner.h"

#include <new>

#include "core/error.h"
#include "core/files/data_file_reader.h"
#include "core/messages.h"
#include "core/model/start_checks.h"
#include "core/text/translation.h"

namespace tomvela {

CharacteristicRunner::CharacteristicRunner(NumberFormat field_format, RunFeedback& feedback,
                                           RunOutputs outputs)
    : field_format_(field_format), feedback_(feedback), outputs_(outputs) {}

CommandResult CharacteristicRunner::Start(const InputSnapshot& input) {
  const StartCheck check =
      CheckStartTexts({input.parameters, input.sweep.end, input.selection}, field_format_);
  if (!check.passed()) {
    feedback_.ShowMessage(Translate(check.message));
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
    feedback_.ShowMessage(Translate(messages::kOpenFailed));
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
    feedback_.ShowMessage(Translate(check.message));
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
  // A run empties the charts and logs whatever its sweep check says; only a
  // run that cannot get its memory leaves the last run's on show.
  SweepCheck check;
  try {
    check = CheckSweep(sweep_texts);
  } catch (const Error&) {
    ClearOutputs();
    throw;
  }
  if (!check.sweep) {
    ClearOutputs();
    // A refused sweep's texts are still read, so that one which is not a
    // number shows its conversion error after the refusal's message.
    ConvertSweepTexts(sweep_texts, field_format_);
    return CommandResult::kRefused;
  }
  std::array<CharacteristicLog, 2> logs;
  if (!ReserveRoom(*check.sweep, selection, logs)) {
    feedback_.ShowMessage(Translate(messages::kOutOfMemory));
    return CommandResult::kOutOfMemory;
  }
  ClearOutputs();
  last_run_ = LastRun{parameters, *check.sweep, selection};

  SweepEnd first_early_end = SweepEnd::kFinished;
  for (Characteristic c : kBothCharacteristics) {
    if (!selection.Has(c)) continue;
    *outputs_.logs[IndexOf(c)] = std::move(logs[IndexOf(c)]);
    const SweepEnd end = SweepInto(c, parameters, *check.sweep);
    if (first_early_end == SweepEnd::kFinished) first_early_end = end;
  }
  if (first_early_end == SweepEnd::kFinished) return CommandResult::kCompleted;
  feedback_.ShowMessage(Translate(EarlyEndMessage(first_early_end)));
  return CommandResult::kStoppedEarly;
}

bool CharacteristicRunner::ReserveRoom(const Sweep& sweep, Selection selection,
                                       std::array<CharacteristicLog, 2>& logs) {
  // Knowing the count up front keeps a long sweep's log at one allocation.
  const std::size_t points = SweepPointCount(sweep, kMaxSweepPoints);
  try {
    for (Characteristic c : kBothCharacteristics) {
      if (!selection.Has(c)) continue;
      logs[IndexOf(c)].Reserve(points);
      outputs_.series[IndexOf(c)]->Reserve(points);
    }
    return true;
  } catch (const std::bad_alloc&) {
    for (SeriesSink* series : outputs_.series) series->Reserve(0);
    return false;
  }
}

std::string_view CharacteristicRunner::EarlyEndMessage(SweepEnd end) {
  switch (end) {
    case SweepEnd::kStalled:
      return messages::kSweepStalled;
    case SweepEnd::kInvCapSquaredNotComputable:
      return messages::kInvCapSquaredNotComputable;
    default:
      return messages::kNotComputable;
  }
}

SweepEnd CharacteristicRunner::SweepInto(Characteristic c, const JunctionParameters& parameters,
                                         const Sweep& sweep) {
  CharacteristicLog& log = *outputs_.logs[IndexOf(c)];
  SeriesSink& series = *outputs_.series[IndexOf(c)];
  log.WriteHeader(c, parameters);
  return SweepCharacteristic(JunctionModel(parameters), c, sweep,
                             [&](double voltage, double value, double plotted) {
                               series.Add(voltage, plotted);
                               log.WritePoint(voltage, value);
                             });
}

}  // namespace tomvela
