// SPDX-License-Identifier: GPL-3.0-or-later
// The measured-file reader. For any bytes: no crash, no exception but
// tomvela::Error; every point kept has a finite voltage and a finite
// capacitance above zero, each curve's columns are the same length and no
// curve is empty; and the same bytes given a few at a time read the same
// (or fail with the same message).
//
// Input: the file's bytes; the first byte sets the size of the pieces and
// whether a capacitance unit is named.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "fuzz_check.h"

namespace {

using tomvela::analysis::ColumnChoice;
using tomvela::analysis::MeasuredFile;

struct Outcome {
  MeasuredFile file;
  std::string error;
};

template <typename Read>
Outcome Run(Read&& read) {
  Outcome outcome;
  try {
    outcome.file = read();
  } catch (const tomvela::Error& error) {
    outcome.error = error.what();
  }
  return outcome;
}

void CheckCurves(const MeasuredFile& file) {
  FUZZ_CHECK(!file.curves.empty(), "a file read without error has no curve");
  for (const auto& curve : file.curves) {
    FUZZ_CHECK(!curve.voltage.empty(), "sweep %d is empty", curve.sweep);
    using tomvela::analysis::ImpedanceForm;
    const bool impedance =
        curve.form == ImpedanceForm::kZTheta || curve.form == ImpedanceForm::kZReIm;
    const auto& first = impedance ? curve.impedance : curve.capacitance;
    FUZZ_CHECK(first.size() == curve.voltage.size(), "sweep %d: %zu C or Z, %zu V", curve.sweep,
               first.size(), curve.voltage.size());
    FUZZ_CHECK(curve.dissipation.empty() || curve.dissipation.size() == curve.voltage.size(),
               "sweep %d: %zu D", curve.sweep, curve.dissipation.size());
    FUZZ_CHECK(curve.partner.empty() || curve.partner.size() == curve.voltage.size(),
               "sweep %d: %zu partner values", curve.sweep, curve.partner.size());
    FUZZ_CHECK(curve.frequency.empty() || curve.frequency.size() == curve.voltage.size(),
               "sweep %d: %zu f", curve.sweep, curve.frequency.size());
    for (std::size_t i = 0; i < curve.voltage.size(); ++i) {
      FUZZ_CHECK(std::isfinite(curve.voltage[i]), "V[%zu] = %g", i, curve.voltage[i]);
      FUZZ_CHECK(std::isfinite(first[i]) && (impedance || first[i] > 0), "C or Z[%zu] = %g", i,
                 first[i]);
    }
  }
}

bool SameCurves(const MeasuredFile& a, const MeasuredFile& b) {
  if (a.curves.size() != b.curves.size() || a.notes != b.notes) return false;
  for (std::size_t i = 0; i < a.curves.size(); ++i) {
    if (a.curves[i].voltage != b.curves[i].voltage ||
        a.curves[i].capacitance != b.curves[i].capacitance ||
        a.curves[i].impedance != b.curves[i].impedance ||
        a.curves[i].rejected_rows != b.curves[i].rejected_rows) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 8;
  ColumnChoice choice;
  if (data[0] & 0x80) choice.capacitance_unit = "pF";
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Outcome whole =
      Run([&] { return tomvela::analysis::ParseMeasuredText(text, choice, "fuzz"); });
  if (whole.error.empty()) CheckCurves(whole.file);

  const Outcome pieced = Run([&] {
    tomvela::analysis::MeasuredTextParser parser("fuzz", choice);
    for (std::size_t at = 0; at < text.size(); at += piece) parser.Take(text.substr(at, piece));
    return parser.Finish();
  });
  FUZZ_CHECK(pieced.error == whole.error, "in pieces of %zu: '%s', whole: '%s'", piece,
             pieced.error.c_str(), whole.error.c_str());
  FUZZ_CHECK(SameCurves(pieced.file, whole.file), "in pieces of %zu bytes the curves differ",
             piece);
  return 0;
}
