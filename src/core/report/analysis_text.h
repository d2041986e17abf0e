// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis as the text report tomvela-cli prints by default: labels,
// warnings and notes in the language of Translate() (report_texts.h), a unit
// on every number, where es, the area and T came from, the
// chosen range and why, the warnings and the reader's notes.
//
//   ファイル: cigs-303K.txt
//     比誘電率 εs: 10 (オプションから)
//     電極面積 S: 57 mm^2 (ファイルから)
//     温度 T: 303 K (ファイルから)
//     掃引 1 (Voltage, Capacitance): 測定点 64 点
//       当てはめ範囲: 0 V 〜 0.4 V, 9 点 (指定された範囲)
//       ドーピング密度 N: 2.6512e+16 ± 1.1e+14 cm^-3   (N_D with --type n, N_A with p)
//       バイアスの向き: 順方向が正 (forward-positive) (1/C^2 の傾きの符号から判定)
//       ...
// Under English: "File: cigs-303K.txt", "  Relative permittivity εs: 10 (from option)",
// "      Fit range: 0 V to 0.4 V, 9 points (given range)", ...
// With a series, its section follows the files (series_text.h).
// Throws Error when a number is not finite.

#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/series/series.h"

namespace tomvela::analysis {

std::string AnalysisText(const std::vector<FileAnalysis>& files, const Series* series = nullptr);

// The report's line on how a curve's C was had, translated:
//   Cp-G file at 1 MHz, no Rs -> "並列 (Cp, G), 周波数 1e+06 Hz, 直列抵抗の補正なし, 範囲内の D 最大 0.21"
std::string CapacitanceModelText(const CurveAnalysis& curve);

}  // namespace tomvela::analysis
