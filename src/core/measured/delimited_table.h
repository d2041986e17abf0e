// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Delimited text and parameter-analyser exports, line by line.
//
// Delimited text: lines before the data are metadata (area, temperature,
// frequency: metadata_line.h) or a header naming the columns
// (column_plan.h); a row is data when its voltage field is a number (before
// any header: when its first two fields are). A blank line or a text line
// ends a block of rows; the next data row starts a new curve, with the
// columns of the last header.
//
//   "Temperature [K]: 303" / "V\tC [pF]" / "-1\t12" / "0\t15"
//     -> one curve {V -1, 0; C 12e-12, 15e-12}, temperature_k 303
//   "V;C" / "-1,5;1E-9" / "" / "V;C" / "-1;2E-9" -> two curves (sweeps 1, 2)
//
// Parameter-analyser CSV: each "DataName, <columns>" line starts a sweep
// whose rows are the "DataValue, <numbers>" lines after it; the other lines
// (SetupTitle, TestParameter, DutParameter, MetaData, AnalysisSetup,
// Dimension1, ...) are setup. Its frequency is the TestParameter FREQ (Hz);
// its DutParameter Temp carries no unit and is not used.
//
// A temperature column gives the file's temperature, or each sweep's
// (temperature_column.h), from the rows kept. A row whose temperature or
// frequency column steps away from the row before (condition_steps.h)
// starts a new curve, as a blank line does:
//   "V,C,f [Hz]" / "-1,1e-9,1e5" / "0,2e-9,1e5" / "-1,3e-9,1e6" / "0,4e-9,1e6"
//     -> two curves (sweeps 1, 2), at 100 kHz and at 1 MHz
//
// Rows whose capacitance (or voltage) is not a finite number, or whose
// capacitance is not above zero, are dropped and counted in the curve's
// rejected_rows. Finish throws Error when nothing usable is left.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured/column_plan.h"
#include "core/measured/condition_steps.h"
#include "core/measured/field_split.h"
#include "core/measured/measured_data.h"
#include "core/measured/temperature_column.h"
#include "core/measured/text_decoder.h"

namespace tomvela::analysis {

class DelimitedTable {
 public:
  DelimitedTable(std::string file_name, ColumnChoice choice);

  // The size of the whole input, when known: the first curve then reserves
  // room for the rows the rest of it can hold, once, up to the rows of
  // 64 MiB ahead (a 1 TiB file reserves as a 64 MiB one does).
  void ExpectBytes(std::size_t bytes) { expected_bytes_ = bytes; }

  void TakeLine(std::string_view line);
  MeasuredFile Finish();

 private:
  struct Columns {
    ColumnPlan plan;
    Separator separator = Separator::kBlanks;
    std::size_t first_field = 0;     // 1 in an analyser's DataValue rows
    bool separator_settled = false;  // by the first data row under the header
  };

  void Classify(std::string_view line);
  // False when the line is no data row under the current columns.
  bool TakeDataRow(std::string_view line);
  void TakeTextLine(std::string_view line);
  void TakeAnalyserLine(std::string_view keyword, std::string_view line);
  void TakeAnalyserParameters(std::string_view keyword, const std::vector<std::string>& fields);
  bool TryHeader(const std::vector<HeaderColumn>& header, Separator separator);
  void StartWithoutHeader(Separator separator);
  void UseColumns(ColumnPlan plan, Separator separator, std::size_t first_field);
  MeasuredCurve& CurrentCurve(std::size_t line_bytes);
  void AddNote(Note note, std::vector<Note>& notes);

  std::string file_name_;
  ColumnChoice choice_;
  TextDecoder decoder_;
  std::vector<std::string_view> fields_;  // reused for every row

  std::size_t expected_bytes_ = 0;
  std::size_t bytes_taken_ = 0;  // lines before the current one, with their ends

  std::optional<Columns> columns_;
  bool analyser_ = false;  // a DataName line was seen
  bool in_block_ = false;  // the last curve takes the next data row
  std::vector<MeasuredCurve> curves_;
  // The last all-text line of several fields, for the message when data
  // comes without a header that names its columns.
  std::vector<HeaderColumn> last_text_header_;

  FileFacts text_facts_;  // from metadata lines of delimited text
  std::vector<Note> text_notes_;
  FileFacts analyser_facts_;
  std::vector<Note> analyser_notes_;
  std::vector<Note> column_notes_;
  TemperatureColumn temperature_column_;  // the rows read of a temperature column
  std::vector<TemperatureColumn> sweep_temperatures_;  // the same, one per curve
  ConditionSteps condition_steps_;
  std::string temperature_name_;          // its header's text
  std::vector<std::string> test_parameter_names_;
  std::vector<std::string> dut_parameter_names_;
};

}  // namespace tomvela::analysis
