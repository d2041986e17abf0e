// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/data_file_reader.h"

#include "core/platform/platform.h"

namespace tomvela {
namespace {

// The head of a data file is five short lines: the first piece nearly always
// holds it.
constexpr std::size_t kReadPiece = 64 * 1024;

// The code and the four parameters.
constexpr std::size_t kHeadReads = 5;

}  // namespace

bool DataFileHeadReader::Take(std::string_view bytes) {
  while (!decided_) {
    const std::optional<NumberRead> read = numbers_.Take(bytes);
    if (!read) return true;
    Record(*read);
  }
  return false;
}

DataFileHead DataFileHeadReader::Finish() {
  while (!decided_) Record(numbers_.End());
  DataFileHead head;
  if (has_parameters_) head.parameters = parameters_;
  return head;
}

void DataFileHeadReader::Record(const NumberRead& read) {
  const std::size_t index = reads_++;
  if (!read.ok) {
    // The fail state sticks: every later parameter keeps the last value.
    if (index >= 2) {
      for (std::size_t i = index - 1; i < parameters_.size(); ++i) parameters_[i] = value_;
      has_parameters_ = true;
    }
    decided_ = true;
    return;
  }
  if (index == 0) return;  // the code plays no part
  value_ = read.value;
  parameters_[index - 1] = value_;
  if (reads_ == kHeadReads) {
    has_parameters_ = true;
    decided_ = true;
  }
}

DataFileHead ParseDataFileHead(std::string_view text) {
  DataFileHeadReader reader;
  reader.Take(text);
  return reader.Finish();
}

std::optional<DataFileHead> ReadDataFileHead(const std::string& path) {
  const RegularFile file = OpenRegularFile(path);
  if (file.fault != RegularFile::Fault::kNone) return std::nullopt;
  DataFileHeadReader reader;
  const int error = ReadInPieces(file.fd.get(), kReadPiece,
                                 [&reader](std::string_view piece) { return reader.Take(piece); });
  if (error != 0) return std::nullopt;
  return reader.Finish();
}

}  // namespace tomvela
