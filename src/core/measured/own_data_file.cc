// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/own_data_file.h"

#include <cmath>
#include <utility>

#include "core/measured/field_split.h"
#include "core/measured/reader_messages.h"
#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/text/text.h"

namespace tomvela::analysis {
namespace {

// Recognises this program's own data files by their first lines and reads them into a single
// curve. JudgeOwnHead is asked again as the head grows; once it says kOwn, the same lines go to
// the constructor, which takes the facts from them. Each later line goes to TakeLine, which passes
// over the rest of the legend and then reads voltage and value pairs. Finish refuses a curve
// without points and otherwise gives the file away.
constexpr std::string_view kVoltageColumn = "V";
constexpr std::string_view kCapacitanceColumn = "C";
constexpr std::string_view kInverseSquareColumn = "1/C^2";

// The head's numbers are read as the program reads its fields back.
std::optional<double> HeadNumber(std::string_view line) {
  const ParseResult read = ParseFloat(line, {'.'});
  if (!read) return std::nullopt;
  return read.value;
}

// Both encodings are accepted because lines arrive as the file's own bytes, except that UTF-16
// text has already become UTF-8. The Shift-JIS form is made once and kept.
bool IsFirstLegendLine(std::string_view line) {
  static const std::string shift_jis = Utf8ToCp932(kLegendLines[0]);
  return line == shift_jis || line == kLegendLines[0];
}

}  // namespace

// Judges as many lines as there are so far: a first line "V,C" is kNotOwn at once, while "0" alone
// is kUndecided. kOwn needs all kOwnHeadLines lines to fit, the last being the legend's first
// line.
HeadVerdict JudgeOwnHead(const std::vector<std::string>& first_lines) {
  for (std::size_t i = 0; i < first_lines.size() && i < kOwnHeadLines; ++i) {
    const std::string& line = first_lines[i];
    const bool fits = i == 0                  ? (line == "0" || line == "1")
                      : i < kOwnHeadLines - 1 ? HeadNumber(line).has_value()
                                              : IsFirstLegendLine(line);
    if (!fits) return HeadVerdict::kNotOwn;
  }
  return first_lines.size() >= kOwnHeadLines ? HeadVerdict::kOwn : HeadVerdict::kUndecided;
}

// head must be one that JudgeOwnHead called kOwn, as its lines are indexed unchecked. It already
// holds the first legend line, hence one less to skip. The curve is added here so that TakeLine
// and Finish can rely on curves.front().
OwnDataFile::OwnDataFile(std::string file_name, const std::vector<std::string>& head)
    : file_name_(std::move(file_name)),
      inverse_square_(head[0] == "1"),
      legend_lines_left_(kLegendLines.size() - 1) {
  file_.kind = FileKind::kOwnDataFile;
  file_.facts.donor_density_cm3 = HeadNumber(head[1]);
  file_.facts.permittivity = HeadNumber(head[2]);
  file_.facts.diffusion_potential_v = HeadNumber(head[3]);
  file_.facts.area_mm2 = HeadNumber(head[4]);
  MeasuredCurve curve;
  curve.voltage_column = kVoltageColumn;
  curve.capacitance_column = inverse_square_ ? kInverseSquareColumn : kCapacitanceColumn;
  file_.curves.push_back(std::move(curve));
  if (inverse_square_) file_.notes.push_back(reader_messages::InverseSquareConverted());
}

void OwnDataFile::TakeLine(std::string_view line) {
  if (legend_lines_left_ > 0) {
    --legend_lines_left_;
    return;
  }
  SplitFields(line, Separator::kBlanks, fields_);
  if (fields_.empty()) return;
  MeasuredCurve& curve = file_.curves.front();
  const auto voltage = ParseNumberField(fields_[0], false);
  // A row with a single field has no value and is counted as rejected, not skipped like a blank
  // line.
  const auto value = fields_.size() > 1 ? ParseNumberField(fields_[1], false) : std::nullopt;
  if (!voltage || !value || !std::isfinite(*voltage) || !std::isfinite(*value) || !(*value > 0)) {
    ++curve.rejected_rows;
    return;
  }
  // The file holds 1/C² when its first line is "1": a value of 1e18 gives 1 / 1e9 = 1e-9.
  const double capacitance = inverse_square_ ? 1 / std::sqrt(*value) : *value;
  if (!std::isfinite(capacitance) || !(capacitance > 0)) {
    ++curve.rejected_rows;
    return;
  }
  curve.voltage.push_back(*voltage);
  curve.capacitance.push_back(capacitance);
}

MeasuredFile OwnDataFile::Finish() {
  const MeasuredCurve& curve = file_.curves.front();
  if (curve.voltage.empty()) {
    // No rejected rows means that nothing but blank lines followed the legend; otherwise the
    // message gives the count.
    if (curve.rejected_rows == 0) throw Error(reader_messages::NoNumericRows(file_name_));
    throw Error(reader_messages::NoUsablePoints(file_name_, curve.rejected_rows));
  }
  // Moves the member out, so Finish can be called only once.
  return std::move(file_);
}

}  // namespace tomvela::analysis
