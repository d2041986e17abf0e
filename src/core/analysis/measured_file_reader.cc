/*
 * Throws an Error naming the path on every call, without opening anything.
 */
#include "core/analysis/measured_file_reader.h"

#include "core/error.h"

namespace tomvela::analysis {

MeasuredFile ReadMeasuredFile(const std::string& path, const ColumnChoice&) {
  throw Error("ファイル " + path + " を読み込めません");
}

}  // namespace tomvela::analysis
