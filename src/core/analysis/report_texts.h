#pragma once
// Every text the analysis of measured data shows its user, in one place, so
// that the analysis can be translated as a whole. Warnings carry a stable code
// for scripts next to their text.

#include <string_view>

namespace tomvela::analysis::texts {

// Errors: the analysis refuses the curve.
inline constexpr std::string_view kTooFewPoints =
    "範囲内の測定点が 3 点未満のため直線を当てはめられません";
inline constexpr std::string_view kVoltagesEqual =
    "範囲内の電圧がすべて等しいため直線を当てはめられません";
inline constexpr std::string_view kRangeOutsideData = "指定した電圧範囲に測定点がありません";
inline constexpr std::string_view kFlatLine =
    "1/C^2 が電圧によって変化しないためドナー密度を求められません";
inline constexpr std::string_view kNoUsablePoints = "容量が正の有限値である測定点がありません";
inline constexpr std::string_view kNoPermittivity =
    "比誘電率がわかりません (--eps で数値か材料名を指定して下さい)";
inline constexpr std::string_view kNoArea =
    "電極面積がわかりません (--area で mm^2 単位で指定して下さい)";
inline constexpr std::string_view kNotFinite = "結果が有限の数になりません";
inline constexpr std::string_view kBadPermittivity = "比誘電率が正しくありません";
inline constexpr std::string_view kBadArea = "電極面積が正しくありません";
inline constexpr std::string_view kBadTemperature = "温度が正しくありません";
inline constexpr std::string_view kBadDensityOfStates = "有効状態密度 Nc が正しくありません";
inline constexpr std::string_view kBadRange = "電圧範囲が正しくありません";
inline constexpr std::string_view kNoAutoRange =
    "電圧切片より手前に測定点が 3 点以上ないため範囲を自動で選べません";
// "ファイル <file> (掃引 2): <message>", "ファイル <file>: <message>"
inline constexpr std::string_view kFilePrefix = "ファイル ";
inline constexpr std::string_view kSweepLabel = "掃引";

// Warnings: the code for scripts, then the text.
struct WarningText {
  std::string_view code;
  std::string_view text;
};
inline constexpr WarningText kFewPoints{"few_points", "範囲内の測定点が 5 点未満です"};
inline constexpr WarningText kPoorFit{"poor_fit", "決定係数 R^2 が 0.99 未満です"};
inline constexpr WarningText kDegenerate{
    "degenerate", "ドナー密度が 1e19 cm^-3 を超えています (縮退のため空乏近似が成り立ちません)"};
inline constexpr WarningText kShallow{
    "shallow", "当てはめた範囲の空乏層幅の変化がデバイ長の 3 倍より小さいです"};
inline constexpr WarningText kNonUniform{
    "non_uniform",
    "範囲内で N(W) が 10% を超えて変化しています "
    "(ドーピングが一様でなく、直線の当てはめは意味を持ちません)"};
inline constexpr WarningText kLossy{
    "lossy", "範囲内に損失係数 D が 0.1 を超える測定点があります (直列抵抗が容量をゆがめます)"};
inline constexpr WarningText kRowsSkipped{"rows_skipped",
                                          "容量が 0 以下か有限でない行を読み飛ばしました"};

// Report labels.
inline constexpr std::string_view kFileLabel = "ファイル";
inline constexpr std::string_view kPermittivityLabel = "比誘電率 εs";
inline constexpr std::string_view kAreaLabel = "電極面積 S";
inline constexpr std::string_view kTemperatureLabel = "温度 T";
inline constexpr std::string_view kFromOption = "オプションから";
inline constexpr std::string_view kFromFile = "ファイルから";
inline constexpr std::string_view kFromMaterial = "材料の値";
inline constexpr std::string_view kUnknown = "不明";
inline constexpr std::string_view kAreaNotNeeded = "不要 (単位面積あたりの容量)";
inline constexpr std::string_view kPointsLabel = "測定点";
inline constexpr std::string_view kPointsUnit = "点";
inline constexpr std::string_view kRangeLabel = "当てはめ範囲";
inline constexpr std::string_view kRangeGiven = "指定された範囲";
inline constexpr std::string_view kRangeAuto =
    "自動: 電圧切片より手前で、N(W) の最大が最小の 1.1 倍以内に収まる 5 点以上の最も広い範囲 "
    "(同じ点数なら N(W) の変化の小さい方、さらに同じなら低い電圧の方)";
inline constexpr std::string_view kRangeAutoFallback =
    "自動: N(W) の最大が最小の 1.1 倍以内に収まる 5 点以上の範囲がないため、電圧切片より手前の全点";
inline constexpr std::string_view kSlopeLabel = "傾き d(1/C^2)/dV";
inline constexpr std::string_view kDensityLabel = "ドナー密度 N";
inline constexpr std::string_view kInterceptLabel = "電圧切片 V0";
inline constexpr std::string_view kBuiltInLabel = "拡散電位 Vbi";
inline constexpr std::string_view kNoThermalCorrection = "温度が不明なため熱補正 kT/q なし";
inline constexpr std::string_view kBarrierLabel = "障壁高さ φB";
inline constexpr std::string_view kNoBarrier = "温度が不明なため障壁高さは求めません";
inline constexpr std::string_view kR2Label = "決定係数 R^2";
inline constexpr std::string_view kProfileLabel =
    "隣り合う 5 点 (端では内側の 5 点) の電圧に対する 1/C^2 の最小二乗直線の傾きから";
inline constexpr std::string_view kProfileRangeLabel = "当てはめ範囲の N(W)";
inline constexpr std::string_view kDepthRangeLabel = "当てはめ範囲の空乏層幅 W";
inline constexpr std::string_view kWarningsLabel = "警告";
inline constexpr std::string_view kNotesLabel = "注記";
inline constexpr std::string_view kMergedNote = "同じ電圧の測定点を平均して 1 点にしました";
inline constexpr std::string_view kModelLabel = "ファイルのモデル";

}  // namespace tomvela::analysis::texts
