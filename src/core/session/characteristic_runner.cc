// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/characteristic_runner.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/model/model.h"
#include "core/language/language.h"

namespace tomvela {
namespace {

// The points of a run from its sweep's nominal length, without counting them:
// a sweep that stalls is overestimated, which only sends a short run to the
// background.
std::size_t EstimatedPoints(const LastRun& run) {
  const Sweep& s = run.sweep;
  const double nominal = std::ceil((s.end - s.start) / s.step);
  const double limit = static_cast<double>(kMaxSweepPoints);
  const auto points =
      static_cast<std::size_t>(std::isfinite(nominal) && nominal < limit ? nominal : limit);
  return points * ((run.selection.cv ? 1 : 0) + (run.selection.inv_cap_squared ? 1 : 0));
}

}  // namespace

CharacteristicRunner::CharacteristicRunner(NumberFormat field_format, RunFeedback& feedback,
                                           RunOutputs outputs, BackgroundRuns* background)
    : field_format_(field_format),
      feedback_(feedback),
      outputs_(outputs),
      background_(background) {}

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
  const LastRun run{parameters, *check.sweep, selection};
  std::shared_ptr<RunJob> job = MakeJob(run);
  if (background_ && background_->TakesLong(EstimatedPoints(run))) {
    background_->Launch(job, [this, job] { Finish(*job); });
    return CommandResult::kRunning;
  }
  job->Compute({});
  return Finish(*job);
}

std::shared_ptr<RunJob> CharacteristicRunner::MakeJob(const LastRun& run) {
  std::array<std::unique_ptr<SeriesDraft>, 2> drafts;
  for (Characteristic c : kBothCharacteristics) {
    if (run.selection.Has(c)) drafts[IndexOf(c)] = outputs_.series[IndexOf(c)]->NewDraft();
  }
  return std::make_shared<RunJob>(run, std::move(drafts));
}

CommandResult CharacteristicRunner::Finish(RunJob& job) {
  if (job.outcome() == RunJob::Outcome::kOutOfMemory) {
    feedback_.ShowMessage(Translate(messages::kOutOfMemory));
    return CommandResult::kOutOfMemory;
  }
  last_run_ = job.run();
  for (Characteristic c : kBothCharacteristics) {
    CharacteristicLog& log = *outputs_.logs[IndexOf(c)];
    if (!job.run().selection.Has(c)) {
      outputs_.series[IndexOf(c)]->Clear();
      log.Clear();
      continue;
    }
    // The outputs replaced go into the job, so that they are freed where the
    // job is: a long run's old points are let go off the GUI thread.
    std::swap(log, job.Log(c));
    job.Draft(c).Commit();
  }
  if (job.first_early_end() == SweepEnd::kFinished) return CommandResult::kCompleted;
  feedback_.ShowMessage(Translate(EarlyEndMessage(job.first_early_end())));
  return CommandResult::kStoppedEarly;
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

}  // namespace tomvela
