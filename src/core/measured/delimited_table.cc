// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/delimited_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/errors/errors.h"
#include "core/measured/ascii_text.h"
#include "core/measured/frequency_sweep.h"
#include "core/measured/metadata_line.h"
#include "core/measured/phase_angle.h"
#include "core/measured/reader_messages.h"

namespace tomvela::analysis {
namespace {

constexpr std::string_view kDataName = "DataName";
constexpr std::string_view kDataValue = "DataValue";
constexpr std::string_view kTestParameter = "TestParameter";
constexpr std::string_view kDutParameter = "DutParameter";

// The first words of a parameter analyser's lines.
constexpr std::array<std::string_view, 11> kAnalyserKeywords = {
    "SetupTitle",    "ApplicationTest", "PrimitiveTest", kTestParameter, kDutParameter, "MetaData",
    "AnalysisSetup", "Dimension1",      "Dimension2",    kDataName,      kDataValue,
};

// A row's numbers take 16 or 24 bytes; rows of fewer bytes are not reserved
// for.
constexpr std::size_t kMinReservedRowBytes = 16;
// The most input the first curve reserves for ahead of what was read: a
// file's size says nothing of its rows until they are read (a sparse file of
// a terabyte has none), and past this a vector's growth costs little.
constexpr std::size_t kMaxReservedAheadBytes = std::size_t{64} << 20;

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The analyser keyword opening line ("DataValue, 0, 7E-11" -> "DataValue"),
// or "" for any other line.
std::string_view AnalyserKeyword(std::string_view line) {
  if (line.empty() || !IsLetter(line.front())) return {};
  const std::string_view first = TrimField(line.substr(0, line.find(',')));
  for (const std::string_view keyword : kAnalyserKeywords) {
    if (first == keyword) return keyword;
  }
  return {};
}

// The header's columns; with blanks between fields, a unit in brackets
// standing apart ("Capacitance [pF]") belongs to the field before it.
std::vector<HeaderColumn> ReadHeader(const std::vector<std::string_view>& fields,
                                     Separator separator, std::size_t first_field) {
  std::vector<std::string> texts;
  for (std::size_t i = first_field; i < fields.size(); ++i) {
    const std::string_view field = fields[i];
    const bool unit_apart = separator == Separator::kBlanks && !texts.empty() && !field.empty() &&
                            (field.front() == '[' || field.front() == '(');
    if (unit_apart) {
      texts.back().append(1, ' ').append(field);
    } else {
      texts.emplace_back(field);
    }
  }
  std::vector<HeaderColumn> header;
  for (const std::string& text : texts) header.push_back(ReadHeaderColumn(text));
  return header;
}

}  // namespace

DelimitedTable::DelimitedTable(std::string file_name, ColumnChoice choice)
    : file_name_(std::move(file_name)), choice_(std::move(choice)) {}

void DelimitedTable::TakeLine(std::string_view line) {
  Classify(line);
  bytes_taken_ += line.size() + 1;
}

void DelimitedTable::Classify(std::string_view line) {
  if (IsBlankLine(line)) {
    in_block_ = false;
    return;
  }
  if (const std::string_view keyword = AnalyserKeyword(line); !keyword.empty()) {
    TakeAnalyserLine(keyword, line);
    return;
  }
  if (columns_ && !analyser_ && TakeDataRow(line)) return;
  TakeTextLine(line);
}

bool DelimitedTable::TakeDataRow(std::string_view line) {
  Columns& columns = *columns_;
  const ColumnPlan& plan = columns.plan;
  const std::size_t voltage_at = columns.first_field + plan.voltage;
  std::optional<double> voltage;
  // The first row after a header settles the separator of the data: the
  // header's, or else the row's own (a tab header over blank-separated data).
  const auto voltage_with = [&](Separator separator) -> std::optional<double> {
    SplitFields(line, separator, fields_);
    if (voltage_at >= fields_.size()) return std::nullopt;
    return ParseNumberField(fields_[voltage_at], AllowsDecimalComma(separator));
  };
  voltage = voltage_with(columns.separator);
  if (!voltage && !columns.separator_settled) {
    const Separator own = DetectSeparator(line);
    if (own != columns.separator && (voltage = voltage_with(own))) columns.separator = own;
  }
  if (!voltage) return false;
  columns.separator_settled = true;

  const bool decimal_comma = AllowsDecimalComma(columns.separator);
  const auto number_at = [&](std::size_t column) -> std::optional<double> {
    const std::size_t at = columns.first_field + column;
    if (at >= fields_.size()) return std::nullopt;
    return ParseNumberField(fields_[at], decimal_comma);
  };
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kelvin = plan.temperature ? number_at(*plan.temperature).value_or(kNaN) *
                                                   plan.temperature_scale.factor +
                                               plan.temperature_scale.offset
                                         : kNaN;
  const double hertz =
      plan.frequency ? number_at(*plan.frequency).value_or(kNaN) * plan.frequency_factor : kNaN;
  // A C-f sweep's bias is the file's, put in when it is read to the end.
  const double volts = plan.frequency_sweep ? 0.0 : *voltage * plan.voltage_factor;
  // A C-f sweep's frequency column is what it sweeps, not a condition.
  if (condition_steps_.Take(kelvin, plan.frequency_sweep ? kNaN : hertz, volts)) in_block_ = false;
  MeasuredCurve& curve = CurrentCurve(line.size() + 1);
  const std::optional<double> first = number_at(plan.capacitance);
  const double value = first ? *first * plan.capacitance_scale.factor : kNaN;
  const bool impedance =
      curve.form == ImpedanceForm::kZTheta || curve.form == ImpedanceForm::kZReIm;
  // A capacitance must be above zero; an impedance's sign is the analysis's.
  const bool usable = std::isfinite(volts) && std::isfinite(value) && (impedance || value > 0);
  if (!usable) {
    ++curve.rejected_rows;
    return true;
  }
  curve.voltage.push_back(volts);
  (impedance ? curve.impedance : curve.capacitance).push_back(value);
  if (plan.dissipation) curve.dissipation.push_back(number_at(*plan.dissipation).value_or(kNaN));
  if (plan.partner) {
    curve.partner.push_back(number_at(*plan.partner).value_or(kNaN) * plan.partner_factor);
  }
  if (plan.frequency) curve.frequency.push_back(hertz);
  if (plan.temperature) {
    temperature_column_.Add(kelvin);
    sweep_temperatures_.back().Add(kelvin);
  }
  return true;
}

void DelimitedTable::TakeTextLine(std::string_view line) {
  in_block_ = false;
  if (analyser_) return;  // its data is in DataName / DataValue lines only
  const std::string text = decoder_.ToUtf8(line);
  const Separator separator = DetectSeparator(text);
  SplitFields(text, separator, fields_);
  const bool decimal_comma = AllowsDecimalComma(separator);
  std::size_t numbers = 0;
  for (const std::string_view field : fields_) {
    if (ParseNumberField(field, decimal_comma)) ++numbers;
  }
  const bool two_numbers = fields_.size() >= 2 && ParseNumberField(fields_[0], decimal_comma) &&
                           ParseNumberField(fields_[1], decimal_comma);
  if (!columns_ && two_numbers) {
    StartWithoutHeader(DetectSeparator(line));
    TakeDataRow(line);
    return;
  }
  if (fields_.size() >= 2 && numbers == 0) {
    std::vector<HeaderColumn> header = ReadHeader(fields_, separator, 0);
    if (TryHeader(header, separator)) return;
    last_text_header_ = std::move(header);
  }
  ReadMetadataLine(text, text_facts_, text_notes_);
}

bool DelimitedTable::TryHeader(const std::vector<HeaderColumn>& header, Separator separator) {
  PlanResult result = PlanColumns(header, choice_, file_name_);
  if (!result.plan) return false;
  UseColumns(std::move(*result.plan), separator, 0);
  return true;
}

void DelimitedTable::StartWithoutHeader(Separator separator) {
  if (!last_text_header_.empty()) {
    // A header that names a voltage or a capacitance but not both, or not the
    // column the user named: the data is not to be read by position.
    const PlanResult result = PlanColumns(last_text_header_, choice_, file_name_);
    if (result.failure != PlanFailure::kNotAHeader) {
      throw Error(PlanFailureMessage(result.failure, last_text_header_, choice_, file_name_));
    }
  }
  UseColumns(PlanWithoutHeader(choice_, file_name_), separator, 0);
}

void DelimitedTable::UseColumns(ColumnPlan plan, Separator separator, std::size_t first_field) {
  for (Note& note : plan.notes) AddNote(std::move(note), column_notes_);
  plan.notes.clear();
  if (plan.temperature) temperature_name_ = plan.temperature_name;
  columns_ = Columns{std::move(plan), separator, first_field, first_field > 0};
  in_block_ = false;
}

void DelimitedTable::TakeAnalyserLine(std::string_view keyword, std::string_view line) {
  if (keyword == kDataValue) {
    if (analyser_ && columns_) TakeDataRow(line);
    return;
  }
  in_block_ = false;
  if (keyword != kDataName && keyword != kTestParameter && keyword != kDutParameter) return;
  const std::string text = decoder_.ToUtf8(line);
  SplitFields(text, Separator::kComma, fields_);
  if (keyword == kDataName) {
    analyser_ = true;
    const std::vector<HeaderColumn> header = ReadHeader(fields_, Separator::kComma, 1);
    PlanResult result = PlanColumns(header, choice_, file_name_);
    if (!result.plan) {
      throw Error(PlanFailureMessage(result.failure, header, choice_, file_name_));
    }
    UseColumns(std::move(*result.plan), Separator::kComma, 1);
    return;
  }
  const std::vector<std::string> fields(fields_.begin(), fields_.end());
  TakeAnalyserParameters(keyword, fields);
}

// "TestParameter, Name, ..., FREQ" then "TestParameter, Value, ..., 1000000":
// the value line pairs with the names line before it.
void DelimitedTable::TakeAnalyserParameters(std::string_view keyword,
                                            const std::vector<std::string>& fields) {
  if (fields.size() < 2) return;
  std::vector<std::string>& names =
      keyword == kTestParameter ? test_parameter_names_ : dut_parameter_names_;
  if (EqualNoCase(fields[1], "Name")) {
    names = fields;
    return;
  }
  if (!EqualNoCase(fields[1], "Value")) return;
  for (std::size_t i = 2; i < std::min(names.size(), fields.size()); ++i) {
    if (keyword == kTestParameter && EqualNoCase(names[i], "FREQ") &&
        !analyser_facts_.frequency_hz) {
      const auto hertz = ParseNumberField(fields[i], false);
      if (hertz && std::isfinite(*hertz) && *hertz > 0) analyser_facts_.frequency_hz = hertz;
    }
    if (keyword == kDutParameter && EqualNoCase(names[i], "Temp")) {
      AddNote(reader_messages::AnalyserTemperatureUnknown(), analyser_notes_);
    }
  }
}

MeasuredCurve& DelimitedTable::CurrentCurve(std::size_t line_bytes) {
  if (!in_block_ || curves_.empty()) {
    MeasuredCurve curve;
    if (curves_.empty() && expected_bytes_ > bytes_taken_) {
      // Rows like this one in the rest of the input; bounded so that a short
      // first row before long ones cannot reserve more than the bytes left.
      const std::size_t left = std::min(expected_bytes_ - bytes_taken_, kMaxReservedAheadBytes);
      const std::size_t rows = std::min(left / line_bytes, left / kMinReservedRowBytes) + 1;
      const ColumnPlan& plan = columns_->plan;
      curve.voltage.reserve(rows);
      const bool impedance =
          plan.form == ImpedanceForm::kZTheta || plan.form == ImpedanceForm::kZReIm;
      (impedance ? curve.impedance : curve.capacitance).reserve(rows);
      if (plan.dissipation) curve.dissipation.reserve(rows);
      if (plan.partner) curve.partner.reserve(rows);
      if (plan.frequency) curve.frequency.reserve(rows);
    }
    curve.sweep = static_cast<int>(curves_.size()) + 1;
    curve.form = columns_->plan.form;
    if (columns_->plan.frequency_sweep) curve.sweep_variable = SweepVariable::kFrequency;
    curve.voltage_column = columns_->plan.voltage_name;
    curve.capacitance_column = columns_->plan.capacitance_name;
    curve.partner_column = columns_->plan.partner_name;
    curve.angle_unit_known = columns_->plan.angle_unit_known;
    curve.per_area = columns_->plan.capacitance_scale.per_area;
    curves_.push_back(std::move(curve));
    sweep_temperatures_.emplace_back();
    in_block_ = true;
  }
  return curves_.back();
}

void DelimitedTable::AddNote(Note note, std::vector<Note>& notes) {
  if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(std::move(note));
}

MeasuredFile DelimitedTable::Finish() {
  MeasuredFile file;
  file.kind = analyser_ ? FileKind::kParameterAnalyser : FileKind::kDelimitedText;
  // An analyser's free-text lines ("Remarks, C-V Temp 20C 1MHz") are the
  // user's words, not the measurement's settings.
  file.facts = analyser_ ? analyser_facts_ : text_facts_;
  file.notes = column_notes_;
  for (const Note& note : analyser_ ? analyser_notes_ : text_notes_) {
    AddNote(note, file.notes);
  }
  temperature_column_.Resolve(temperature_name_, sweep_temperatures_, curves_, file.facts,
                              file.notes);
  if (curves_.empty()) throw Error(reader_messages::NoNumericRows(file_name_));
  std::size_t rejected = 0;
  for (MeasuredCurve& curve : curves_) {
    rejected += curve.rejected_rows;
    if (curve.voltage.capacity() > curve.voltage.size() + curve.voltage.size() / 4) {
      curve.voltage.shrink_to_fit();
      curve.capacitance.shrink_to_fit();
      curve.dissipation.shrink_to_fit();
      curve.impedance.shrink_to_fit();
      curve.partner.shrink_to_fit();
      curve.frequency.shrink_to_fit();
    }
    if (curve.voltage.empty()) {
      file.notes.push_back(reader_messages::SweepWithoutPoints(curve.sweep));
    } else {
      file.curves.push_back(std::move(curve));
    }
  }
  if (file.curves.empty()) throw Error(reader_messages::NoUsablePoints(file_name_, rejected));
  MarkFrequencySweeps(file);
  ReadPhaseInRadians(file, file_name_);
  return file;
}

}  // namespace tomvela::analysis
