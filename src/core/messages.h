#pragma once
// Every text the program shows its user, in one place. The boxes show them as
// they stand; the error box adds its full stop (error.h).

#include <string_view>

namespace tomvela::messages {

// Start checks, in their order.
inline constexpr std::string_view kDonorDensity = "ドナー密度が正しくありません";
inline constexpr std::string_view kPermittivity = "半導体の比誘電率が正しくありません";
inline constexpr std::string_view kDiffusionPotential = "拡散電位が正しくありません";
inline constexpr std::string_view kPotentialAboveEnd =
    "拡散電位が測定終了電圧よりも低いため計算できません。";
inline constexpr std::string_view kElectrodeArea = "電極面積が正しくありません";
inline constexpr std::string_view kNoSelection = "描画したい特性を選んで下さい";

// Sweep checks, in their order.
inline constexpr std::string_view kSweepStart = "測定開始電圧が正しくありません";
inline constexpr std::string_view kSweepEnd = "測定終了電圧が正しくありません";
inline constexpr std::string_view kSweepStep = "増分値が正しくありません";
inline constexpr std::string_view kSweepSetting = "変化電圧の設定が正しくありません";
inline constexpr std::string_view kTooManyPoints = "測定点の数が多すぎます";

// A sweep cut short by the run.
inline constexpr std::string_view kNotComputable =
    "容量を計算できない測定点があるため、そこで計算を打ち切りました";
inline constexpr std::string_view kInvCapSquaredNotComputable =
    "1/C^2 を計算できない測定点があるため、そこで計算を打ち切りました";
inline constexpr std::string_view kSweepStalled =
    "増分値が小さすぎて測定電圧が増えないため、そこで計算を打ち切りました";

// A run, or a save, that cannot get the memory it needs.
inline constexpr std::string_view kOutOfMemory =
    "メモリが足りないため処理できませんでした。それまでの結果はそのままです";

// Opening a data file.
inline constexpr std::string_view kOpenFailed = "ファイルを開けませんでした。";

inline constexpr std::string_view kAbout = "TomvelaVersion1.00 beta 1";

// Errors (error.h builds them): a text that is not a number, a file that
// cannot be made or written.
inline constexpr std::string_view kNotANumberSuffix = "' は浮動小数点数ではありません";
inline constexpr std::string_view kCreateFilePrefix = "ファイル ";
inline constexpr std::string_view kCreateFileSuffix = " を作成できません";
inline constexpr std::string_view kStreamWrite = "ストリームへの書き込みエラー";
// A save to a named pipe no program reads, or to what is not a regular file
// (a socket, a disk): the file prefix, the path, then the suffix.
inline constexpr std::string_view kNoReaderSuffix = " を読み出すプログラムがないため書き込めません";
inline constexpr std::string_view kNotRegularFileSuffix = " は通常のファイルではないため保存できません";

// tomvela-cli built without the charts.
inline constexpr std::string_view kNoPictureSupport =
    "この tomvela-cli は画像の保存に対応していません";

}  // namespace tomvela::messages
