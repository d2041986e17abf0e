// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/admittance_report.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/language/language.h"
#include "core/measured/measured.h"

namespace tomvela::analysis {
namespace {

// Renders an admittance analysis in three forms: JSON built through a JsonWriter, lines of text
// and a CSV table. Each form walks the same list of temperatures, and none of them changes the
// analysis. An f0 and its sigma are given only for a usable temperature. In the text every
// measured number passes through Num, which rounds to significant digits and throws Error rather
// than print an infinity or a NaN.
std::string Num(double value, int digits = 4) {
  if (!std::isfinite(value)) throw Error(std::string(Translate(texts::kNotFinite)));
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return buffer;
}

void WriteTemperature(JsonWriter& w, const TemperatureSpectrum& t) {
  w.BeginObject();
  w.Key("file");
  w.String(FileNameText(t.file));
  w.Key("sweep");
  w.Integer(t.sweep);
  w.Key("temperature_K");
  w.Number(t.temperature_k);
  w.Key("rs_ohm");
  w.Number(t.rs_ohm);
  w.Key("f0_Hz");
  // The step can hold an f0 although the temperature was not usable. Passing nullopt then keeps
  // the key and drops the value, so every temperature has the same keys.
  w.Number(t.usable ? t.step.f0_hz : std::nullopt);
  w.Key("f0_sigma_Hz");
  w.Number(t.usable ? t.step.f0_sigma_hz : std::nullopt);
  w.Key("peak_F");
  w.Number(t.step.peak_f);
  w.Key("peak_at_Hz");
  w.Number(t.step.peak_at_hz);
  w.Key("usable");
  w.Bool(t.usable);
  w.Key("reason");
  // The reason is the counterpart of "usable": null when true, the text when false.
  if (t.usable)
    w.Null();
  else
    w.String(t.reason);
  w.EndObject();
}

void WriteArrhenius(JsonWriter& w, const std::optional<ArrheniusFit>& fit) {
  w.Key("arrhenius");
  // The key is already written here, so a missing fit still leaves "arrhenius":null and scripts
  // can count on the key.
  if (!fit) return w.Null();
  w.BeginObject();
  w.Key("ea_eV");
  w.Number(fit->ea_ev);
  w.Key("ea_sigma_eV");
  w.Number(fit->ea_sigma_ev);
  w.Key("xi0_per_s_K2");
  w.Number(fit->xi0_per_s_k2);
  w.Key("ln_xi0_sigma");
  w.Number(fit->ln_xi0_sigma);
  w.Key("r2");
  w.Number(fit->r2);
  w.Key("temperatures_K");
  w.BeginArray();
  for (const double t : fit->temperatures_k) w.Number(t);
  w.EndArray();
  w.EndObject();
}

// Each value goes to the writer in the order of the vector. WriteDefects relies on this:
// energy_eV[i] and nt_cm3_eV[i] describe the same point.
void WriteNumbers(JsonWriter& w, std::string_view key, const std::vector<double>& values) {
  w.Key(key);
  w.BeginArray();
  for (const double v : values) w.Number(v);
  w.EndArray();
}

void WriteDefects(JsonWriter& w, const std::optional<DefectSpectrum>& defects) {
  w.Key("defect_spectrum");
  // Null means that there is no defect spectrum at all. A spectrum without curves would be an
  // empty array instead.
  if (!defects) {
    w.Null();
  } else {
    w.BeginArray();
    for (const DefectCurve& curve : defects->curves) {
      w.BeginObject();
      w.Key("temperature_K");
      w.Number(curve.temperature_k);
      w.Key("w_um");
      w.Number(curve.depletion_width_um);
      w.Key("peak_energy_eV");
      // The peak energy is optional. A curve without one stays in the JSON with its points,
      // whereas AdmittanceText leaves it out.
      w.Number(curve.peak_energy_ev);
      WriteNumbers(w, "energy_eV", curve.energy_ev);
      WriteNumbers(w, "nt_cm3_eV", curve.density_cm3_ev);
      w.EndObject();
    }
    w.EndArray();
  }
  w.Key("defect_peak_spread_eV");
  // The spread belongs to the spectrum as a whole, so it stands beside the array and not in a
  // curve. It is null exactly when the spectrum is.
  w.Number(defects ? std::optional<double>(defects->peak_spread_ev) : std::nullopt);
}

std::string TemperatureLine(const TemperatureSpectrum& t) {
  std::string line = "  " + Num(t.temperature_k) + " K: Rs " + Num(t.rs_ohm, 3) + " Ω";
  if (t.usable) {
    // A usable temperature must carry both f0 and its sigma, as they are read here without a
    // check. With 17800 and 600 the line says "f0 1.78e+04 ± 6e+02 Hz": four digits for the value,
    // two for the sigma.
    line += ", f0 " + Num(*t.step.f0_hz) + " ± " + Num(*t.step.f0_sigma_hz, 2) + " Hz";
  }
  line += ", -dC/dln f " + Num(t.step.peak_f, 3) + " F (" + FrequencyText(t.step.peak_at_hz) + ")";
  line += ", " + (t.usable ? std::string(Translate(texts::kUsable)) : std::string(t.reason));
  return line + "\n";
}

}  // namespace

// Starts with a key, so the writer must stand inside an open object, as it does in AdmittanceJson.
// The order of the calls below is the order of the keys.
void WriteAdmittance(JsonWriter& w, const Admittance& a) {
  w.Key("admittance");
  w.BeginObject();
  w.Key("rs");
  w.String(a.rs_automatic ? "auto" : "given");
  w.Key("temperatures");
  w.BeginArray();
  for (const TemperatureSpectrum& t : a.temperatures) WriteTemperature(w, t);
  w.EndArray();
  WriteArrhenius(w, a.arrhenius);
  WriteDefects(w, a.defects);
  WriteWarnings(w, a.warnings);
  w.EndObject();
}

std::string AdmittanceJson(const Admittance& a) {
  JsonWriter w;
  w.BeginObject();
  WriteAdmittance(w, a);
  w.EndObject();
  return w.text() + "\n";
}

std::string AdmittanceText(const Admittance& a) {
  std::string text(Translate(texts::kAdmittanceHeading));
  text += ":\n";
  for (const TemperatureSpectrum& t : a.temperatures) text += TemperatureLine(t);
  if (const auto& fit = a.arrhenius) {
    text += "  Ea: " + Num(fit->ea_ev);
    // Both sigmas of the fit are optional and tested one by one; a missing one drops its own piece
    // and leaves the rest of the line as it is.
    if (fit->ea_sigma_ev) text += " ± " + Num(*fit->ea_sigma_ev, 2);
    text += " eV, ξ0: " + Num(fit->xi0_per_s_k2, 3) + " s^-1 K^-2";
    if (fit->ln_xi0_sigma) text += " (σ ln ξ0 " + Num(*fit->ln_xi0_sigma, 2) + ")";
    text += ", R² " + Num(fit->r2, 5) + ", T";
    for (std::size_t i = 0; i < fit->temperatures_k.size(); ++i) {
      // The first temperature follows the "T" after a space, the later ones after a comma: 123,
      // 143 and 163 give "T 123, 143, 163 K".
      text += (i == 0 ? " " : ", ") + Num(fit->temperatures_k[i]);
    }
    text += " K\n";
  }
  if (const auto& defects = a.defects) {
    text += std::string(Translate(texts::kDefectHeading)) + ":\n";
    for (const DefectCurve& curve : defects->curves) {
      // This line is about the peak alone, so a curve without one has nothing to show. The heading
      // above is printed even if all curves are skipped.
      if (!curve.peak_energy_ev) continue;
      text += "  " + Num(curve.temperature_k) + " K: E " + Num(*curve.peak_energy_ev, 3) +
              " eV, W " + Num(curve.depletion_width_um, 3) + " µm\n";
    }
  }
  for (const AdmittanceWarning& warning : a.warnings) {
    text += "  " + std::string(Translate(texts::kWarningsLabel)) + ": " + warning.shown + "\n";
  }
  return text;
}

std::string AdmittanceCsv(const Admittance& a) {
  std::string csv = "file,sweep,T [K],Rs [ohm],f0 [Hz],f0 sigma [Hz],peak [F],usable,reason\n";
  for (const TemperatureSpectrum& t : a.temperatures) {
    // A missing value becomes an empty cell, not a dropped one, so the columns after it stay under
    // their headings.
    const auto number = [](std::optional<double> v) { return v ? FiniteNumber(*v) : std::string(); };
    csv += CsvCell(FileNameText(t.file)) + "," + std::to_string(t.sweep) + "," +
           FiniteNumber(t.temperature_k) + "," + FiniteNumber(t.rs_ohm) + "," +
           number(t.usable ? t.step.f0_hz : std::nullopt) + "," +
           number(t.usable ? t.step.f0_sigma_hz : std::nullopt) + "," +
           FiniteNumber(t.step.peak_f) + "," + (t.usable ? "1" : "0") + "," +
           std::string(t.reason) + "\n";
  }
  return csv;
}

}  // namespace tomvela::analysis
