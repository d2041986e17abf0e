// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/file_batch.h"

#include <new>
#include <optional>
#include <utility>

#include "core/measured/measured.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

FileAnalysis Failed(const std::string& path, std::string_view code, std::string message) {
  FileAnalysis failed;
  failed.file = path;
  failed.failure = FileFailure{code, std::move(message)};
  return failed;
}

}  // namespace

FileAnalysis ReadAndAnalyzeFile(const std::string& path, const ColumnChoice& columns,
                                const AnalysisSettings& settings) {
  // The file's memory is given back before the next file is read, so running
  // out on one large file leaves room for the rest.
  std::optional<MeasuredFile> measured;
  try {
    measured = ReadMeasuredFile(path, columns);
  } catch (const Error& e) {
    return Failed(path, kReadFailed, e.what());
  } catch (const std::bad_alloc&) {
    return Failed(path, kOutOfMemory, std::string(Translate(messages::kOutOfMemory)));
  }
  try {
    return AnalyzeFile(path, std::move(*measured), settings);
  } catch (const Error& e) {
    return Failed(path, kAnalysisFailed, e.what());
  } catch (const std::bad_alloc&) {
    return Failed(path, kOutOfMemory, std::string(Translate(messages::kOutOfMemory)));
  }
}

}  // namespace tomvela::analysis
