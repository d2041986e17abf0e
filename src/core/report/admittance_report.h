// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An admittance analysis (core/admittance) as JSON, as text and as a CSV
// table of its temperatures.
//
// JSON: WriteAdmittance adds the key "admittance" to an open object:
//   "admittance":{"rs":"auto","temperatures":[{"file":"cigs-cf-123K.txt","sweep":1,
//     "temperature_K":123,"rs_ohm":4.9,"f0_Hz":17800,"f0_sigma_Hz":600,"peak_F":4.1e-09,
//     "peak_at_Hz":14210,"usable":true,"reason":null},...],
//   "arrhenius":{"ea_eV":0.08,"ea_sigma_eV":0.002,"xi0_per_s_K2":...,"ln_xi0_sigma":...,
//     "r2":0.999,"temperatures_K":[123,143,163]} | null,
//   "defect_spectrum":[{"temperature_K":123,"w_um":0.2,"peak_energy_eV":0.08,
//     "energy_eV":[...],"nt_cm3_eV":[...]},...] | null,
//   "defect_peak_spread_eV":0.001 | null,
//   "warnings":[{"code":"temperature_left_out","text":"183 K を ..."},...]}
// AdmittanceJson is a whole document: {"admittance":{...}} and a newline.
//
// Text: one line per temperature (T, Rs, f0 ± σ, the peak, 使用 or the
// reason), then Ea ± σ, ξ0, R² and the temperatures used, the warnings, and
// the defect spectrum's peaks.
//
// CSV: file,sweep,T [K],Rs [ohm],f0 [Hz],f0 sigma [Hz],peak [F],usable,reason

#include <string>

#include "core/admittance/admittance.h"
#include "core/report/json_writer.h"

namespace tomvela::analysis {

void WriteAdmittance(JsonWriter& w, const Admittance& admittance);
std::string AdmittanceJson(const Admittance& admittance);
std::string AdmittanceText(const Admittance& admittance);
std::string AdmittanceCsv(const Admittance& admittance);

}  // namespace tomvela::analysis
