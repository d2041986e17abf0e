// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep check and the run. Three sweep texts (and, when given, the four
// parameter texts) are checked; a refusal for too many points must be a
// sweep of more than kRunLimit points, and an accepted sweep of at most
// kRunLimit points is run through the runner the desktop program uses, on an
// in-memory interface. The run may only end with the conversion error; what it leaves
// must be finite, in ascending voltage below the end, the same in series and
// log, and as many points as the sweep has when the run completed; the point
// lines of a short log read back to their numbers.
//
// Input: byte 0 holds flags (bit 0 C-V, bit 1 1/C^2-V selected, bit 2 Start
// instead of the bare run, bit 3 "," as decimal separator); the rest is split
// at line feeds into start, end, step, Nd, es, Vd and S.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/files.h"
#include "core/errors/errors.h"
#include "core/model/model.h"
#include "core/session/session.h"
#include "core/text/text.h"
#include "fake_ports.h"  // tests/core
#include "fuzz_check.h"

namespace {

using tomvela::Characteristic;

// Larger sweeps are only checked, not run, to keep the fuzzer fast.
constexpr std::size_t kRunLimit = 20'000;
// The point lines of logs this short are also read back.
constexpr std::size_t kLineLimit = 100;

bool CloseTo(double a, double b) { return std::fabs(a - b) <= 5.2e-15 * std::fabs(b) + 0x1p-1074; }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

void CheckOutput(const tomvela::testing::RecordedSeries& recorded,
                 const tomvela::CharacteristicLog& log, tomvela::Selection selection,
                 Characteristic c, double end, std::size_t sweep_points, bool completed) {
  const auto index = static_cast<std::size_t>(c);
  const auto& series = recorded.points;
  const auto& logged = log.points();
  FUZZ_CHECK(series.size() == logged.size(), "series %zu, log %zu points", series.size(),
             logged.size());
  FUZZ_CHECK(series.size() <= sweep_points, "%zu points of %zu", series.size(), sweep_points);
  if (!selection.Has(c)) {
    FUZZ_CHECK(series.empty() && log.empty(), "characteristic %zu was not selected", index);
    return;
  }
  if (completed) {
    FUZZ_CHECK(series.size() == sweep_points, "%zu points of %zu", series.size(), sweep_points);
  }
  FUZZ_CHECK(log.LineCount() == tomvela::kHeaderLines + logged.size(), "%zu lines, %zu points",
             log.LineCount(), logged.size());
  for (std::size_t k = 0; k < series.size(); ++k) {
    const auto [x, y] = series[k];
    FUZZ_CHECK(std::isfinite(x) && std::isfinite(y), "point %zu: (%g, %g)", k, x, y);
    FUZZ_CHECK(std::isfinite(logged[k].value), "log point %zu: %g", k, logged[k].value);
    FUZZ_CHECK(logged[k].voltage == x, "point %zu: %.17g, logged at %.17g", k, x, logged[k].voltage);
    FUZZ_CHECK(x < end, "point %zu at %.17g, end %.17g", k, x, end);
    if (k > 0) FUZZ_CHECK(series[k - 1].first < x, "point %zu: %.17g after %.17g", k, x, series[k - 1].first);
  }
  if (logged.size() <= kLineLimit) {
    for (std::size_t k = 0; k < logged.size(); ++k) {
      // "V", the gap, "value": read back, each is its number to 15 digits.
      const std::string line = log.Line(tomvela::kHeaderLines + k);
      const std::size_t gap = line.find(tomvela::kColumnGap);
      FUZZ_CHECK(gap != std::string::npos && line.find(' ', gap + tomvela::kColumnGap.size()) ==
                                                 std::string::npos,
                 "point line \"%s\"", line.c_str());
      const auto voltage = tomvela::ParseFloat(line.substr(0, gap), {});
      const auto value = tomvela::ParseFloat(line.substr(gap + tomvela::kColumnGap.size()), {});
      FUZZ_CHECK(voltage && CloseTo(voltage.value, logged[k].voltage), "\"%s\"", line.c_str());
      FUZZ_CHECK(value && CloseTo(value.value, logged[k].value), "\"%s\"", line.c_str());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const tomvela::NumberFormat format{(flags & 8) != 0 ? ',' : '.'};
  std::vector<std::string> texts =
      SplitLines(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (texts.size() < 3) return 0;
  // Parameters not given are the check command's sample values.
  const char* const samples[] = {"1E15", "10", format.decimal_separator == ',' ? "0,6" : "0.6", "1E-6"};
  for (std::size_t i = texts.size(); i < 7; ++i) texts.emplace_back(samples[i - 3]);

  const tomvela::SweepTexts sweep{texts[0], texts[1], texts[2]};
  tomvela::SweepCheck check;
  try {
    check = tomvela::CheckSweepTexts(sweep, format);
  } catch (const tomvela::Error&) {
    return 0;
  }
  if (check.message == tomvela::messages::kTooManyPoints) {
    const std::size_t count =
        tomvela::SweepPointCount(tomvela::ConvertSweepTexts(sweep, format), kRunLimit);
    FUZZ_CHECK(count > kRunLimit, "refused as too many: %zu points", count);
  }
  if (!check.sweep) return 0;

  const auto [start, end, step] = *check.sweep;
  FUZZ_CHECK(std::isfinite(start) && std::isfinite(end) && std::isfinite(step) && start < end &&
                 step > 0,
             "accepted %.17g, %.17g, %.17g", start, end, step);
  const std::size_t points = tomvela::SweepPointCount(*check.sweep, kRunLimit);
  if (points > kRunLimit) return 0;

  const tomvela::InputSnapshot input{{texts[3], texts[4], texts[5], texts[6]},
                                     sweep,
                                     {(flags & 1) != 0, (flags & 2) != 0}};
  tomvela::testing::FakeUser user;
  tomvela::testing::RecordedSeries series[2];
  tomvela::CharacteristicLog logs[2];
  tomvela::CharacteristicRunner runner(format, user,
                                       {{&logs[0], &logs[1]}, {&series[0], &series[1]}});
  tomvela::CommandResult result;
  try {
    result = (flags & 4) != 0 ? runner.Start(input) : runner.RunWithoutChecks(input);
  } catch (const tomvela::Error&) {
    return 0;  // a parameter text that is not a number
  }
  if (result == tomvela::CommandResult::kRefused) {
    // Only the Start checks may refuse; then nothing ran.
    FUZZ_CHECK((flags & 4) != 0, "the run refused an accepted sweep");
    FUZZ_CHECK(logs[0].empty() && logs[1].empty(), "a refused Start wrote a log");
    return 0;
  }
  FUZZ_CHECK(runner.sweep_check() == tomvela::SweepCheckOutcome::kAccepted,
             "the sweep check not accepted after a run");
  const bool completed = result == tomvela::CommandResult::kCompleted;
  for (Characteristic c : tomvela::kBothCharacteristics) {
    CheckOutput(series[tomvela::IndexOf(c)], logs[tomvela::IndexOf(c)], input.selection, c, end,
                points, completed);
  }
  return 0;
}
