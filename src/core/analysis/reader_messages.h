/*
 * Builds finished Japanese sentences by joining fixed text with the caller's values; nothing here
 * throws or reads a file. The messages about a file start with FileText, so they name it the same
 * way, and those that list columns pass them through ColumnList. The notes further down leave the
 * file out, and the ones without a value to insert are compile-time string views.
 */
#pragma once
// Every text the measured-file reader shows its user: the errors (thrown as
// tomvela::Error, each naming the file) and the notes on what it chose. Kept
// together so they can be translated in one place.
//
//   NoCapacitanceColumn("a.csv", {"V", "G"})
//     -> "ファイル a.csv に容量の列が見つかりません (見つかった列: V, G)"
//   NamedColumnMissing("a.csv", "Cs", {})
//     -> "ファイル a.csv に列 'Cs' がありません (見つかった列: なし)"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tomvela::analysis::reader_messages {

// The view is copied into a std::string because a literal and a string_view cannot be joined with
// +.
inline std::string FileText(std::string_view file) { return "ファイル " + std::string(file); }

// Keeps the columns in the order given. An empty list becomes a word of its own, so the
// parentheses around it in the messages are never blank.
inline std::string ColumnList(const std::vector<std::string>& columns) {
  if (columns.empty()) return "なし";
  std::string list;
  for (const std::string& column : columns) {
    // The separator waits until the list holds text: {"V", "G"} gives "V, G", while an empty first
    // name adds nothing, so {"", "G"} gives "G".
    if (!list.empty()) list += ", ";
    list += column;
  }
  return list;
}

// Opening and reading.
inline std::string NotFound(std::string_view file) { return FileText(file) + " が見つかりません"; }
inline std::string IsFolder(std::string_view file) { return FileText(file) + " はフォルダーです"; }
inline std::string NotRegularFile(std::string_view file) {
  return FileText(file) + " は通常のファイルではないため読み込めません";
}
inline std::string NoPermission(std::string_view file) {
  return FileText(file) + " を読み込む権限がありません";
}
inline std::string CannotRead(std::string_view file) {
  return FileText(file) + " を読み込めません";
}
inline std::string Empty(std::string_view file) { return FileText(file) + " は空です"; }
// The line number is printed as passed, so the caller must count the way the user does.
inline std::string LineTooLong(std::string_view file, std::size_t line) {
  return FileText(file) + " の " + std::to_string(line) + " 行目が長すぎます";
}

// What the file holds.
inline std::string NoNumericRows(std::string_view file) {
  return FileText(file) + " に数値の行がありません";
}
inline std::string NoCapacitanceColumn(std::string_view file,
                                       const std::vector<std::string>& columns) {
  return FileText(file) + " に容量の列が見つかりません (見つかった列: " + ColumnList(columns) + ")";
}
inline std::string NoVoltageColumn(std::string_view file, const std::vector<std::string>& columns) {
  return FileText(file) + " に電圧の列が見つかりません (見つかった列: " + ColumnList(columns) + ")";
}
// The name asked for is quoted, which keeps blanks or an empty name visible beside the columns
// that were found.
inline std::string NamedColumnMissing(std::string_view file, std::string_view name,
                                      const std::vector<std::string>& columns) {
  return FileText(file) + " に列 '" + std::string(name) +
         "' がありません (見つかった列: " + ColumnList(columns) + ")";
}
inline std::string UnknownCapacitanceUnit(std::string_view file, std::string_view unit) {
  return FileText(file) + ": 容量の単位 '" + std::string(unit) + "' が分かりません";
}
inline std::string UnknownVoltageUnit(std::string_view file, std::string_view unit) {
  return FileText(file) + ": 電圧の単位 '" + std::string(unit) + "' が分かりません";
}
// The count is worded as rows whose capacitance is zero, negative or not a number, so rows
// rejected on other grounds do not belong in it.
inline std::string NoUsablePoints(std::string_view file, std::size_t rejected) {
  return FileText(file) +
         " に使える測定点がありません (容量が 0 以下か数値でない行: " + std::to_string(rejected) +
         " 行)";
}

// Notes for the report.
inline std::string UsedOneOfSeveral(std::string_view used, const std::vector<std::string>& others) {
  // Needs at least one other column: for an empty list ColumnList returns its word for none, and
  // the sentence would contradict itself.
  return std::string(used) + " を使用 (" + ColumnList(others) + " もあります)";
}
inline constexpr std::string_view kFirstColumn = "1 列目";
inline constexpr std::string_view kSecondColumn = "2 列目";
// States a fixed choice, column 1 as voltage and column 2 as capacitance, so it must change
// together with the reader's choice.
inline constexpr std::string_view kNoHeader =
    "見出しがないため 1 列目を電圧、2 列目を容量としました";
inline std::string UnitFromOption(std::string_view unit) {
  return "容量の単位は指定の " + std::string(unit) + " を使用";
}
// Names both units, so the user sees which one the option overrode.
inline std::string UnitOptionOverHeader(std::string_view option, std::string_view header) {
  return "容量の単位は指定の " + std::string(option) + " を使用 (見出しでは " +
         std::string(header) + ")";
}
// For example, a value of 1e20 stands for C = 1/√1e20 = 1e-10.
inline constexpr std::string_view kInverseSquareConverted = "1/C^2 の値を C = 1/√(1/C^2) に換算";
inline std::string SweepWithoutPoints(int sweep) {
  return "スイープ " + std::to_string(sweep) + " は使える測定点がないため除外";
}
inline constexpr std::string_view kAnalyserTemperatureUnknown =
    "DutParameter の Temp は単位が分からないため温度に使いませんでした";
inline std::string AreaWithoutUnit(std::string_view line) {
  return "面積の単位が分からないため使いませんでした: " + std::string(line);
}
inline std::string TemperatureWithoutUnit(std::string_view line) {
  return "温度の単位が分からないため使いませんでした: " + std::string(line);
}

}  // namespace tomvela::analysis::reader_messages
