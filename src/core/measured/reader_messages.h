// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every text the measured-file reader shows its user: the errors (thrown as
// tomvela::Error, each naming the file, in the language of Translate()) and
// the notes on what it chose (note.h: translated when shown). Kept together
// so they can be translated in one place; each text is marked for the
// translation table (core/text/translation.h).
//
//   NoCapacitanceColumn("a.csv", {"V", "G"})
//     -> "ファイル a.csv に容量の列が見つかりません (見つかった列: V, G)"
//        "No capacitance column in file a.csv (columns found: V, G)" (English)
//   NamedColumnMissing("a.csv", "Cs", {})
//     -> "ファイル a.csv に列 'Cs' がありません (見つかった列: なし)"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/language.h"
#include "core/measured/note.h"

namespace tomvela::analysis::reader_messages {

// Builds the reader's texts in two ways. An error text goes through Message at once, which
// translates the marked template before the values are put in, so what comes back is a finished
// string. A note keeps its marked template apart from its values, of which it takes up to two, so
// its language is still open when it is made. In both, the order of the values has to match the
// numbers %1, %2 and %3 in the template.
inline std::string Message(std::string_view text, std::initializer_list<std::string_view> args) {
  return Substitute(Translate(text), args);
}

// Joins the names with a comma and a blank. An empty list gives the translated word for "none", so
// the brackets in the message are not left blank.
inline std::string ColumnList(const std::vector<std::string>& columns) {
  if (columns.empty()) return std::string(Translate(TOMVELA_TRANSLATE_NOOP("Core", "なし")));
  std::string list;
  for (const std::string& column : columns) {
    // The test is on the text so far, not on the position, so an empty name at the front adds no
    // comma: {"", "V"} gives "V".
    if (!list.empty()) list += ", ";
    list += column;
  }
  return list;
}

// Opening and reading.
inline std::string NotFound(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 が見つかりません"), {file});
}
inline std::string IsFolder(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 はフォルダーです"), {file});
}
inline std::string NotRegularFile(std::string_view file) {
  return Message(
      TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は通常のファイルではないため読み込めません"),
      {file});
}
inline std::string NoPermission(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 を読み込む権限がありません"), {file});
}
// The general text for a read that fails, where NotFound, IsFolder, NotRegularFile and
// NoPermission name the cause.
inline std::string CannotRead(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 を読み込めません"), {file});
}
inline std::string Empty(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は空です"), {file});
}
// ASCII text in UTF-16 has a zero byte in each character, so without a BOM it looks like a binary
// file; the text therefore names both cases.
inline std::string NotText(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core",
                                        "ファイル %1 は NUL 文字を含むため読み込めません (BOM "
                                        "のない UTF-16 か、テキストではないファイルです)"),
                 {file});
}
// The text reads "line %2", so line has to count from 1: 12 names the twelfth line.
inline std::string LineTooLong(std::string_view file, std::size_t line) {
  // The list holds only a view of the string std::to_string makes. That temporary lives until the
  // end of the whole statement, after Message has returned; a list stored in a variable first
  // would be left with a dangling view.
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 の %2 行目が長すぎます"),
                 {file, std::to_string(line)});
}

// What the file holds.
inline std::string NoNumericRows(std::string_view file) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 に数値の行がありません"), {file});
}
inline std::string NoCapacitanceColumn(std::string_view file,
                                       const std::vector<std::string>& columns) {
  return Message(
      TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 に容量の列が見つかりません (見つかった列: %2)"),
      {file, ColumnList(columns)});
}
inline std::string NoVoltageColumn(std::string_view file, const std::vector<std::string>& columns) {
  return Message(
      TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 に電圧の列が見つかりません (見つかった列: %2)"),
      {file, ColumnList(columns)});
}
inline std::string NamedColumnMissing(std::string_view file, std::string_view name,
                                      const std::vector<std::string>& columns) {
  return Message(
      TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 に列 '%2' がありません (見つかった列: %3)"),
      {file, name, ColumnList(columns)});
}
inline std::string UnknownCapacitanceUnit(std::string_view file, std::string_view unit) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1: 容量の単位 '%2' が分かりません"),
                 {file, unit});
}
inline std::string UnknownVoltageUnit(std::string_view file, std::string_view unit) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1: 電圧の単位 '%2' が分かりません"),
                 {file, unit});
}
// Names the column as well, since this text, unlike the ones for capacitance and voltage, does not
// say which quantity the unit belongs to.
inline std::string UnknownColumnUnit(std::string_view file, std::string_view column,
                                     std::string_view unit) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1: 列 '%2' の単位 '%3' が分かりません"),
                 {file, column, unit});
}
// The 0.1 in the text is kSmallestDecidingPhase (phase_angle.h) written out, so a change to that
// constant needs a change here and in the translation.
inline std::string PhaseUnitUndecided(std::string_view file, std::string_view column) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core",
                                        "ファイル %1: 位相の列 '%2' に単位がなく、値がすべて "
                                        "0.1 未満のため度かラジアンか決められません "
                                        "(見出しに [deg] か [rad] を書いて下さい)"),
                 {file, column});
}
// The count of rejected rows tells the user that rows were read but their values were unusable,
// which NoNumericRows does not cover.
inline std::string NoUsablePoints(std::string_view file, std::size_t rejected) {
  return Message(TOMVELA_TRANSLATE_NOOP("Core",
                                        "ファイル %1 に使える測定点がありません (容量が 0 "
                                        "以下か数値でない行: %2 行)"),
                 {file, std::to_string(rejected)});
}

// Notes for the report.
inline Note UsedOneOfSeveral(std::string_view used, const std::vector<std::string>& others) {
  // The other names become one value, because the used name takes the first of the note's two:
  // {"Cs", "C"} is shown as "Cs, C".
  std::string list;
  for (const std::string& other : others) list += (list.empty() ? "" : ", ") + other;
  return {TOMVELA_TRANSLATE_NOOP("Core", "%1 を使用 (%2 もあります)"), std::string(used), list};
}
// The names of the columns of a table without a header; the text report
// shows them through ShownColumnName.
inline constexpr std::string_view kFirstColumn = TOMVELA_TRANSLATE_NOOP("Core", "1 列目");
// ShownColumnName knows this name and kFirstColumn by their text, so code that names the columns
// has to use the constants and not its own wording.
inline constexpr std::string_view kSecondColumn = TOMVELA_TRANSLATE_NOOP("Core", "2 列目");
// Translates just the two made-up names and gives a name from the file back unchanged. The result
// can be a view of name itself, so name has to outlive it.
inline std::string_view ShownColumnName(std::string_view name) {
  return name == kFirstColumn || name == kSecondColumn ? Translate(name) : name;
}
inline Note NoHeader() {
  return {TOMVELA_TRANSLATE_NOOP("Core", "見出しがないため 1 列目を電圧、2 列目を容量としました"),
          "", ""};
}
inline Note UnitFromOption(std::string_view unit) {
  return {TOMVELA_TRANSLATE_NOOP("Core", "容量の単位は指定の %1 を使用"), std::string(unit), ""};
}
// The option comes first, as the unit in use, and the header's overruled unit second; swapped, the
// note would tell the user the reverse.
inline Note UnitOptionOverHeader(std::string_view option, std::string_view header) {
  return {TOMVELA_TRANSLATE_NOOP("Core", "容量の単位は指定の %1 を使用 (見出しでは %2)"),
          std::string(option), std::string(header)};
}
// For example, 1e20 in the file becomes 1/sqrt(1e20) = 1e-10.
inline Note InverseSquareConverted() {
  return {TOMVELA_TRANSLATE_NOOP("Core", "1/C^2 の値を C = 1/√(1/C^2) に換算"), "", ""};
}
// The number is printed as passed, so the caller decides where the counting of sweeps starts.
inline Note SweepWithoutPoints(int sweep) {
  return {TOMVELA_TRANSLATE_NOOP("Core", "スイープ %1 は使える測定点がないため除外"),
          std::to_string(sweep), ""};
}
inline Note AnalyserTemperatureUnknown() {
  return {TOMVELA_TRANSLATE_NOOP(
              "Core", "DutParameter の Temp は単位が分からないため温度に使いませんでした"),
          "", ""};
}
// Shows the line itself, so the user can find the value that lacks a unit: 1 mm² and 1 cm² differ
// by a factor of 100.
inline Note AreaWithoutUnit(std::string_view line) {
  return {TOMVELA_TRANSLATE_NOOP("Core", "面積の単位が分からないため使いませんでした: %1"),
          std::string(line), ""};
}
inline Note BiasAssumedZero() {
  return {TOMVELA_TRANSLATE_NOOP(
              "Core", "周波数の掃引でバイアスがファイルに書かれていないため 0 V としました"),
          "", ""};
}
// A bare 25 could be 25 K or 25 °C, which is 298.15 K, so the value is left out rather than
// guessed.
inline Note TemperatureWithoutUnit(std::string_view line) {
  return {TOMVELA_TRANSLATE_NOOP("Core", "温度の単位が分からないため使いませんでした: %1"),
          std::string(line), ""};
}
inline Note TemperatureColumnWithoutUnit(std::string_view column) {
  return {TOMVELA_TRANSLATE_NOOP(
              "Core", "温度の列 %1 は単位 (K か °C) がないため使いませんでした"),
          std::string(column), ""};
}
// The value arrives formatted and with its unit, as "303 K" from TemperatureColumn::Resolve; the
// text adds none.
inline Note TemperatureFromColumn(std::string_view column, std::string_view value) {
  return {TOMVELA_TRANSLATE_NOOP("Core", "温度は列 %1 の平均 %2 を使用"), std::string(column),
          std::string(value)};
}
// The 1 K here and in TemperaturePerSweep repeats kSteadyTemperatureSpanK (temperature_column.h),
// so both texts and the constant have to change together. Resolve picks this note when no sweep
// was steady either.
inline Note TemperatureColumnVaries(std::string_view column, std::string_view span) {
  return {TOMVELA_TRANSLATE_NOOP(
              "Core", "温度の列 %1 の値が 1 K を超えて変わるため (%2) 温度に使いませんでした"),
          std::string(column), std::string(span)};
}
inline Note TemperaturePerSweep(std::string_view column, std::string_view span) {
  return {TOMVELA_TRANSLATE_NOOP("Core",
                                 "温度の列 %1 の値が 1 K を超えて変わるため (%2)、"
                                 "掃引ごとの平均をその掃引の温度に使用"),
          std::string(column), std::string(span)};
}
// ReadPhaseInRadians passes the column of the first curve it judged, so one note stands for all
// the unitless θ columns of the file.
inline Note PhaseInRadians(std::string_view column) {
  return {TOMVELA_TRANSLATE_NOOP(
              "Core", "位相 %1 は単位がなく、値がすべて ±π/2 以内のためラジアンとして読みました"),
          std::string(column), ""};
}
// One value beyond the limit is enough: with 0.5 and -78.2 in the file, both are read as degrees.
inline Note PhaseInDegrees(std::string_view column) {
  return {TOMVELA_TRANSLATE_NOOP(
              "Core", "位相 %1 は単位がなく、±π/2 を超える値があるため度として読みました"),
          std::string(column), ""};
}

}  // namespace tomvela::analysis::reader_messages
