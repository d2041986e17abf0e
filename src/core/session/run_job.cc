// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/run_job.h"

#include <new>
#include <utility>

namespace tomvela {
namespace {

// Leaves a sweep from inside its point callback.
struct StopRequested {};

}  // namespace

RunJob::RunJob(const LastRun& run, std::array<std::unique_ptr<SeriesDraft>, 2> drafts)
    : run_(run), drafts_(std::move(drafts)) {}

RunJob::Outcome RunJob::Compute(std::stop_token stop) {
  // Knowing the count up front keeps a long sweep's log at one allocation.
  const std::size_t points = SweepPointCount(run_.sweep, kMaxSweepPoints);
  // Room comes before any sweeping, so a failure here leaves points_total_ at 0 and Fraction at 0.
  if (!ReserveRoom(points)) return outcome_ = Outcome::kOutOfMemory;
  std::size_t selected = 0;
  for (Characteristic c : kBothCharacteristics) selected += run_.selection.Has(c) ? 1 : 0;
  // 106 points with both characteristics selected make a total of 212.
  points_total_.store(points * selected, std::memory_order_relaxed);
  try {
    for (Characteristic c : kBothCharacteristics) {
      if (!run_.selection.Has(c)) continue;
      const SweepEnd end = SweepInto(c, stop);
      // Assigned only while still kFinished, so a second sweep can't overwrite the first one's
      // early end.
      if (first_early_end_ == SweepEnd::kFinished) first_early_end_ = end;
    }
  } catch (const StopRequested&) {
    return outcome_ = Outcome::kStopped;
  }
  // SweepInto counts whole batches only, so a 106-point sweep has added nothing by now; this
  // brings Fraction to 1.
  points_done_.store(points_total_.load(std::memory_order_relaxed), std::memory_order_relaxed);
  return outcome_ = Outcome::kComputed;
}

bool RunJob::ReserveRoom(std::size_t points) {
  try {
    for (Characteristic c : kBothCharacteristics) {
      if (!run_.selection.Has(c)) continue;
      logs_[IndexOf(c)].Reserve(points);
      // Drafts exist only for selected characteristics, so the Has check above must come before
      // this dereference.
      drafts_[IndexOf(c)]->Reserve(points);
    }
    return true;
  } catch (const std::bad_alloc&) {
    // Room may already have been made for one characteristic when the other fails. The logs are
    // emptied here; a draft's room is the draft's own to give back.
    for (CharacteristicLog& log : logs_) log.Clear();
    return false;
  }
}

SweepEnd RunJob::SweepInto(Characteristic c, std::stop_token& stop) {
  CharacteristicLog& log = logs_[IndexOf(c)];
  SeriesDraft& draft = *drafts_[IndexOf(c)];
  log.WriteHeader(c, run_.parameters);
  std::size_t since_check = 0;
  // The draft gets the plotted value and the log the computed one. Progress and the stop token are
  // touched once per kPointsPerStopCheck points, which keeps the atomic add out of the per-point
  // path.
  return SweepCharacteristic(JunctionModel(run_.parameters), c, run_.sweep,
                             [&](double voltage, double value, double plotted) {
                               draft.Add(voltage, plotted);
                               log.WritePoint(voltage, value);
                               if (++since_check < kPointsPerStopCheck) return;
                               since_check = 0;
                               points_done_.fetch_add(kPointsPerStopCheck,
                                                      std::memory_order_relaxed);
                               // The callback has no return value to end the sweep with, so the
                               // exception unwinds through SweepCharacteristic to the catch in
                               // Compute.
                               if (stop.stop_requested()) throw StopRequested{};
                             });
}

double RunJob::Fraction() const {
  // Relaxed order is enough because the counters only report progress and publish no other data. A
  // zero total means the points are not counted yet, and returning early avoids dividing by it.
  const std::size_t total = points_total_.load(std::memory_order_relaxed);
  if (total == 0) return 0;
  const std::size_t done = points_done_.load(std::memory_order_relaxed);
  return done >= total ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
}

}  // namespace tomvela
