// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measured C-V data from a file's bytes, given whole or a piece at a time;
// the kind is found from the content (measured_file_reader.h). file_name is
// only for the messages.
//
//   ParseMeasuredText("V,C\n-1,1e-9\n0,2e-9\n", {}, "a.csv")
//     -> kDelimitedText, one curve {V -1, 0; C 1e-9, 2e-9}
//   ParseMeasuredText("", {}, "a.csv") -> throws "ファイル a.csv は空です"
//
// Pieces of any size give the same result as the whole; memory holds the
// numbers kept and one line. Text is UTF-8 or Shift-JIS (text_decoder.h), or
// UTF-16 of either byte order with its byte order mark, its lines ended by
// LF, CR LF or CR alone (line_splitter.h). A NUL anywhere (UTF-16 without
// its mark, a file that is no text) is refused as such:
//   ParseMeasuredText("\xFF\xFE" "V\0,\0C\0\n\0...", {}, "a.csv") -> as "V,C\n..."
//   ParseMeasuredText("V\0,\0C\0", {}, "a.csv") -> throws reader_messages::NotText

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured/delimited_table.h"
#include "core/measured/line_splitter.h"
#include "core/measured/measured_data.h"
#include "core/measured/own_data_file.h"
#include "core/measured/utf16_text.h"

namespace tomvela::analysis {

class MeasuredTextParser {
 public:
  MeasuredTextParser(std::string file_name, ColumnChoice choice);
  MeasuredTextParser(const MeasuredTextParser&) = delete;  // its line sink points at it
  MeasuredTextParser& operator=(const MeasuredTextParser&) = delete;

  // The size of the whole input, when known (a file's): lets the curves
  // reserve their room once instead of growing (bounded: delimited_table.h).
  void ExpectBytes(std::size_t bytes) { expected_bytes_ = bytes; }

  // Throws Error for a line too long (line_splitter.h) or a header whose
  // columns cannot be used.
  void Take(std::string_view bytes);
  // Throws Error when the bytes hold no usable curve.
  MeasuredFile Finish();

 private:
  void TakeDecoded(std::string_view bytes);
  void TakeLine(std::string_view line);
  void StartTable();

  std::string file_name_;
  ColumnChoice choice_;
  LineSplitter lines_;
  bool any_bytes_ = false;
  bool decided_ = false;               // whether the encoding is known
  std::string start_;                  // the first bytes, until then
  std::optional<Utf16Decoder> utf16_;  // for UTF-16 text
  std::string decoded_;                // its UTF-8, a piece at a time
  std::size_t expected_bytes_ = 0;
  std::vector<std::string> head_;  // the first lines, while the kind is open
  std::unique_ptr<OwnDataFile> own_;
  std::unique_ptr<DelimitedTable> table_;
};

MeasuredFile ParseMeasuredText(std::string_view bytes, const ColumnChoice& choice,
                               const std::string& file_name);

}  // namespace tomvela::analysis
