// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One run's computation into outputs of its own: two new logs and a draft of
// each chart's series (chart_port.h), filled by Compute on any thread while the
// logs and charts on show stay as they were. The runner puts the outputs on
// show in one step once the job has computed
// (CharacteristicRunner::Finish); a job that was stopped is dropped, and
// nothing it filled is ever shown or saved.
//
//   RunJob job({1e15, 10, 0.6, 1e-6}, {-10, 0.59, 0.1}, {true, false}, drafts);
//   job.Compute({}) -> kComputed; Fraction() -> 1; Log(Cv) holds 11 + 106 lines
//   job.Compute(token whose stop was requested) -> kStopped within
//   kPointsPerStopCheck points

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <stop_token>

#include "core/files/files.h"
#include "core/model/model.h"
#include "core/session/chart_port.h"

namespace tomvela {

// A run that passed the sweep check: what it computes.
struct LastRun {
  JunctionParameters parameters;
  Sweep sweep;
  Selection selection;
};

// A stop request is seen after at most this many points, well under a
// millisecond of computing.
inline constexpr std::size_t kPointsPerStopCheck = 4096;

class RunJob {
 public:
  enum class Outcome {
    kNotComputed,
    kComputed,     // every selected sweep ran to its end, early or not
    kStopped,      // a stop was requested first
    kOutOfMemory,  // the room for the points was not there; nothing filled
  };

  // drafts: one per selected characteristic, from the series the run will
  // replace.
  RunJob(const LastRun& run, std::array<std::unique_ptr<SeriesDraft>, 2> drafts);

  // Counts the points, makes room for them, then sweeps each selected
  // characteristic into its log and draft. Call once.
  Outcome Compute(std::stop_token stop);
  // The share of the points computed so far, from 0 to 1; from any thread.
  double Fraction() const;

  const LastRun& run() const { return run_; }
  Outcome outcome() const { return outcome_; }
  // The first sweep of the run that ended early, kFinished when none did.
  SweepEnd first_early_end() const { return first_early_end_; }
  // The log computed; after Finish, the one it replaced.
  CharacteristicLog& Log(Characteristic c) { return logs_[IndexOf(c)]; }
  SeriesDraft& Draft(Characteristic c) { return *drafts_[IndexOf(c)]; }

 private:
  bool ReserveRoom(std::size_t points);
  SweepEnd SweepInto(Characteristic c, std::stop_token& stop);

  const LastRun run_;
  std::array<CharacteristicLog, 2> logs_;
  std::array<std::unique_ptr<SeriesDraft>, 2> drafts_;
  Outcome outcome_ = Outcome::kNotComputed;
  SweepEnd first_early_end_ = SweepEnd::kFinished;
  std::atomic<std::size_t> points_total_{0};
  std::atomic<std::size_t> points_done_{0};
};

}  // namespace tomvela
