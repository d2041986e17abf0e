// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/measured_text_parser.h"

#include <utility>

#include "core/measured/reader_messages.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {

// Bytes go through stages: the first two settle whether the text is UTF-16, a decoder turns such
// text into UTF-8, and the line splitter calls TakeLine back with each line. Lines wait in head_
// until JudgeOwnHead settles whether OwnDataFile or DelimitedTable takes them and all that follow.
// Take may be called many times, then Finish once. The splitter gets the member file_name_, which
// is declared first and so already filled; the parameter has been moved from by then.
MeasuredTextParser::MeasuredTextParser(std::string file_name, ColumnChoice choice)
    : file_name_(std::move(file_name)),
      choice_(std::move(choice)),
      lines_(file_name_, [this](std::string_view line) { TakeLine(line); }) {}

void MeasuredTextParser::Take(std::string_view bytes) {
  if (bytes.empty()) return;
  any_bytes_ = true;
  if (decided_) return TakeDecoded(bytes);
  // The first two bytes tell UTF-16 by its byte order mark.
  if (start_.size() + bytes.size() < 2) {
    start_.append(bytes);
    return;
  }
  // Two bytes, or one when start_ holds one already: pieces "V" and ",C" make start_ "V," and
  // leave "C".
  const std::size_t wanted = 2 - start_.size();
  start_.append(bytes.substr(0, wanted));
  bytes.remove_prefix(wanted);
  decided_ = true;
  if (start_ == "\xFF\xFE" || start_ == "\xFE\xFF") {
    utf16_.emplace(start_ == "\xFE\xFF");
  } else {
    // No mark, so these two bytes are text and must reach the splitter before the rest.
    TakeDecoded(start_);
  }
  start_.clear();
  TakeDecoded(bytes);
}

void MeasuredTextParser::TakeDecoded(std::string_view bytes) {
  if (utf16_) {
    decoded_.clear();
    utf16_->Take(bytes, decoded_);
    bytes = decoded_;
  }
  lines_.Take(bytes);
}

void MeasuredTextParser::TakeLine(std::string_view line) {
  if (own_) return own_->TakeLine(line);
  if (table_) return table_->TakeLine(line);
  head_.emplace_back(line);
  switch (JudgeOwnHead(head_)) {
    case HeadVerdict::kOwn:
      // The constructor takes its facts from the head itself, so these lines are not replayed as
      // StartTable does.
      own_ = std::make_unique<OwnDataFile>(file_name_, head_);
      head_.clear();
      break;
    case HeadVerdict::kNotOwn:
      StartTable();
      break;
    case HeadVerdict::kUndecided:
      break;
  }
}

void MeasuredTextParser::StartTable() {
  table_ = std::make_unique<DelimitedTable>(file_name_, choice_);
  table_->ExpectBytes(expected_bytes_);
  for (const std::string& line : head_) table_->TakeLine(line);
  head_.clear();
}

MeasuredFile MeasuredTextParser::Finish() {
  if (!decided_) {
    decided_ = true;
    TakeDecoded(start_);
  }
  if (utf16_) {
    decoded_.clear();
    utf16_->Finish(decoded_);
    lines_.Take(decoded_);
  }
  lines_.Finish();
  if (!any_bytes_) throw Error(reader_messages::Empty(file_name_));
  if (own_) return own_->Finish();
  // The input ended while its few lines still fitted an own file's head; they are read as a table
  // instead.
  if (!table_) StartTable();
  return table_->Finish();
}

MeasuredFile ParseMeasuredText(std::string_view bytes, const ColumnChoice& choice,
                               const std::string& file_name) {
  MeasuredTextParser parser(file_name, choice);
  parser.Take(bytes);
  return parser.Finish();
}

}  // namespace tomvela::analysis
