// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every text the program shows its user, in one place, in Japanese; each is
// shown through Translate() (core/text/translation.h), which gives the
// English text under an English interface. The boxes show them as they stand;
// the error box adds its full stop (error.h).

#include <string_view>

#include "core/language/language.h"

namespace tomvela::messages {

// Start checks, in their order.
inline constexpr std::string_view kDonorDensity =
    TOMVELA_TRANSLATE_NOOP("Core", "ドナー密度が正しくありません");
inline constexpr std::string_view kPermittivity =
    TOMVELA_TRANSLATE_NOOP("Core", "半導体の比誘電率が正しくありません");
inline constexpr std::string_view kDiffusionPotential =
    TOMVELA_TRANSLATE_NOOP("Core", "拡散電位が正しくありません");
inline constexpr std::string_view kPotentialAboveEnd =
    TOMVELA_TRANSLATE_NOOP("Core", "拡散電位が測定終了電圧よりも低いため計算できません。");
inline constexpr std::string_view kElectrodeArea =
    TOMVELA_TRANSLATE_NOOP("Core", "電極面積が正しくありません");
inline constexpr std::string_view kNoSelection =
    TOMVELA_TRANSLATE_NOOP("Core", "描画したい特性を選んで下さい");

// Sweep checks, in their order.
inline constexpr std::string_view kSweepStart =
    TOMVELA_TRANSLATE_NOOP("Core", "測定開始電圧が正しくありません");
inline constexpr std::string_view kSweepEnd =
    TOMVELA_TRANSLATE_NOOP("Core", "測定終了電圧が正しくありません");
inline constexpr std::string_view kSweepStep =
    TOMVELA_TRANSLATE_NOOP("Core", "増分値が正しくありません");
inline constexpr std::string_view kSweepSetting =
    TOMVELA_TRANSLATE_NOOP("Core", "変化電圧の設定が正しくありません");
inline constexpr std::string_view kTooManyPoints =
    TOMVELA_TRANSLATE_NOOP("Core", "測定点の数が多すぎます");

// A sweep cut short by the run.
inline constexpr std::string_view kNotComputable = TOMVELA_TRANSLATE_NOOP(
    "Core", "容量を計算できない測定点があるため、そこで計算を打ち切りました");
inline constexpr std::string_view kInvCapSquaredNotComputable = TOMVELA_TRANSLATE_NOOP(
    "Core", "1/C^2 を計算できない測定点があるため、そこで計算を打ち切りました");
inline constexpr std::string_view kSweepStalled = TOMVELA_TRANSLATE_NOOP(
    "Core", "増分値が小さすぎて測定電圧が増えないため、そこで計算を打ち切りました");

// A run, or a save, that cannot get the memory it needs.
inline constexpr std::string_view kOutOfMemory = TOMVELA_TRANSLATE_NOOP(
    "Core", "メモリが足りないため処理できませんでした。それまでの結果はそのままです");

// Opening a data file.
inline constexpr std::string_view kOpenFailed =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイルを開けませんでした。");

inline constexpr std::string_view kAbout = "TomvelaVersion1.00 beta 1";

// Errors (error.h builds them): a text that is not a number, a file that
// cannot be made or written.
// "%1" is where the text or the path goes.
inline constexpr std::string_view kNotANumber =
    TOMVELA_TRANSLATE_NOOP("Core", "'%1' は浮動小数点数ではありません");
inline constexpr std::string_view kCreateFile =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 を作成できません");
inline constexpr std::string_view kStreamWrite =
    TOMVELA_TRANSLATE_NOOP("Core", "ストリームへの書き込みエラー");
// A save to a named pipe no program reads, or to what is not a regular file
// (a socket, a disk), with the path.
inline constexpr std::string_view kNoReader =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 を読み出すプログラムがないため書き込めません");
inline constexpr std::string_view kNotRegularFile =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は通常のファイルではないため保存できません");
// Data file text that has no Shift-JIS (CP932) form, or no converter for it.
inline constexpr std::string_view kNoShiftJisConverter =
    TOMVELA_TRANSLATE_NOOP("Core", "Shift-JIS (CP932) への変換を利用できません");
inline constexpr std::string_view kNotShiftJis =
    TOMVELA_TRANSLATE_NOOP("Core", "Shift-JIS (CP932) に変換できない文字があります: %1");

// tomvela-cli built without the charts.
inline constexpr std::string_view kNoPictureSupport =
    TOMVELA_TRANSLATE_NOOP("Core", "この tomvela-cli は画像の保存に対応していません");

}  // namespace tomvela::messages
