// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/curve_label.h"

#include <array>
#include <charconv>
#include <filesystem>

#include "core/measured/measured.h"
#include "core/series/series.h"
#include "core/workspace/analysis_session.h"
#include "core/workspace/session_series.h"

namespace tomvela::analysis {
namespace {

// Free of the locale: the window runs under the user's, which may write a
// decimal comma.
std::string ShortNumber(double value) {
  // Four significant digits with sign, point and exponent fit well within 32 characters, so the
  // error code is not looked at. The general format drops trailing zeros and turns to an exponent
  // from 10000 up: 153.0 gives "153", 10000 gives "1e+04".
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::general, 4);
  // to_chars writes no terminating null, hence the string is cut at end.ptr.
  return std::string(text.data(), end.ptr);
}

}  // namespace

std::string CurveLabel(std::string_view file_name, int sweep, std::optional<double> temperature_k,
                       std::optional<double> frequency_hz) {
  std::string text(file_name);
  if (sweep != 1) text += " (" + std::to_string(sweep) + ")";
  // Temperature wins when both are known; the frequency shows only in its absence.
  if (temperature_k) {
    text += ", " + ShortNumber(*temperature_k) + " K";
  } else if (frequency_hz) {
    text += ", " + FrequencyText(*frequency_hz);
  }
  return text;
}

std::string CurveLabelOf(const SessionCurve& curve) {
  const std::string name = std::filesystem::path(curve.file).filename().string();
  return CurveLabel(FileNameText(name), curve.sweep, curve.inputs.temperature_k,
                    CurveFrequencyOf(curve));
}

}  // namespace tomvela::analysis
