// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every text the analysis of measured data shows its user, in one place, so
// that the analysis can be translated as a whole. Each is marked for the
// translation table (core/text/translation.h) and translated where it is
// shown: errors when thrown, labels and warnings in the text and JSON reports;
// warnings carry a stable code for scripts next to their text, the same in
// every language. Units, numbers
// and codes are never translated.
//   Translate(kDopingDensityLabel) -> "ドーピング密度 N", "Doping density N" (English)

#include <string_view>

#include "core/language/language.h"

namespace tomvela::analysis::texts {

// Errors: the analysis refuses the curve.
inline constexpr std::string_view kTooFewPoints =
    TOMVELA_TRANSLATE_NOOP("Core", "範囲内の測定点が 3 点未満のため直線を当てはめられません");
inline constexpr std::string_view kVoltagesEqual =
    TOMVELA_TRANSLATE_NOOP("Core", "範囲内の電圧がすべて等しいため直線を当てはめられません");
inline constexpr std::string_view kRangeOutsideData =
    TOMVELA_TRANSLATE_NOOP("Core", "指定した電圧範囲に測定点がありません");
inline constexpr std::string_view kFlatLine =
    TOMVELA_TRANSLATE_NOOP("Core", "1/C^2 が電圧によって変化しないためドナー密度を求められません");
inline constexpr std::string_view kFrequencySweep = TOMVELA_TRANSLATE_NOOP(
    "Core", "周波数の掃引 (C-f) は C-V として解析できません (tomvela-cli --admittance で解析します)");
inline constexpr std::string_view kNoUsablePoints =
    TOMVELA_TRANSLATE_NOOP("Core", "容量が正の有限値である測定点がありません");
inline constexpr std::string_view kNoPermittivity =
    TOMVELA_TRANSLATE_NOOP("Core", "比誘電率がわかりません (--eps で数値か材料名を指定して下さい)");
inline constexpr std::string_view kNoArea =
    TOMVELA_TRANSLATE_NOOP("Core", "電極面積がわかりません (--area で mm^2 単位で指定して下さい)");
// The same two in the analysis window, whose fields take the values.
inline constexpr std::string_view kNoPermittivityField =
    TOMVELA_TRANSLATE_NOOP("Core", "比誘電率がわかりません (εs を入力して下さい)");
inline constexpr std::string_view kNoAreaField =
    TOMVELA_TRANSLATE_NOOP("Core", "電極面積がわかりません (S を mm^2 単位で入力して下さい)");
inline constexpr std::string_view kNotFinite =
    TOMVELA_TRANSLATE_NOOP("Core", "結果が有限の数になりません");
inline constexpr std::string_view kBadPermittivity =
    TOMVELA_TRANSLATE_NOOP("Core", "比誘電率が正しくありません");
inline constexpr std::string_view kBadArea =
    TOMVELA_TRANSLATE_NOOP("Core", "電極面積が正しくありません");
inline constexpr std::string_view kAreaOutOfRange = TOMVELA_TRANSLATE_NOOP(
    "Core", "電極面積が範囲外です (測定した容量と合わせると 1/C^2 が有限の正の数になりません)");
inline constexpr std::string_view kBadTemperature =
    TOMVELA_TRANSLATE_NOOP("Core", "温度が正しくありません");
inline constexpr std::string_view kBadDensityOfStates =
    TOMVELA_TRANSLATE_NOOP("Core", "有効状態密度 Nc が正しくありません");
inline constexpr std::string_view kBadProfileWindow =
    TOMVELA_TRANSLATE_NOOP("Core", "N(W) の窓の点数は 3 以上の奇数にして下さい");
inline constexpr std::string_view kBadAreaSigma =
    TOMVELA_TRANSLATE_NOOP("Core", "電極面積の相対不確かさは 0 以上 1 未満にして下さい");
inline constexpr std::string_view kBadEpsSigma =
    TOMVELA_TRANSLATE_NOOP("Core", "比誘電率の相対不確かさは 0 以上 1 未満にして下さい");
inline constexpr std::string_view kBadRange =
    TOMVELA_TRANSLATE_NOOP("Core", "電圧範囲が正しくありません");
inline constexpr std::string_view kNoAutoRange = TOMVELA_TRANSLATE_NOOP(
    "Core", "電圧切片より手前に測定点が 3 点以上ないため範囲を自動で選べません");
inline constexpr std::string_view kNoFrequency = TOMVELA_TRANSLATE_NOOP(
    "Core", "測定周波数がわかりません (--frequency で Hz 単位で指定して下さい)");
inline constexpr std::string_view kBadFrequency =
    TOMVELA_TRANSLATE_NOOP("Core", "測定周波数が正しくありません");
inline constexpr std::string_view kBadSeriesResistance =
    TOMVELA_TRANSLATE_NOOP("Core", "直列抵抗 Rs が正しくありません");
inline constexpr std::string_view kNoLossForParallel = TOMVELA_TRANSLATE_NOOP(
    "Core", "損失 (D, Rs) の列がないため直列容量を並列モデルに換算できません");
inline constexpr std::string_view kNoLossForSeries = TOMVELA_TRANSLATE_NOOP(
    "Core", "損失 (D, G, Rp) の列がないため並列容量を直列モデルに換算できません");
inline constexpr std::string_view kNoLossForRs = TOMVELA_TRANSLATE_NOOP(
    "Core", "損失 (D, G, Rp, Rs または位相) の列がないため直列抵抗を補正できません");
// The series-resistance guard (series_resistance.h): "%1" the Rs asked for,
// "%2" the largest the points allow, both in Ω.
inline constexpr std::string_view kSeriesResistanceAboveData = TOMVELA_TRANSLATE_NOOP(
    "Core",
    "直列抵抗 Rs %1 Ω が測定点の Re Z の最小 %2 Ω を超えるため、補正したコンダクタンスが負に"
    "なります (エネルギーを出す素子になります)。データが許す Rs は %2 Ω 以下です");
inline constexpr std::string_view kNegativeConductanceForRs = TOMVELA_TRANSLATE_NOOP(
    "Core",
    "測定したコンダクタンスが負の点 (Re Z < 0) があるため直列抵抗を補正できません "
    "(受動素子のコンダクタンスは負になりません)");
inline constexpr std::string_view kNoSeriesResistanceEstimate =
    TOMVELA_TRANSLATE_NOOP("Core", "Re Z が有限の測定点がないため直列抵抗を推定できません");
inline constexpr std::string_view kSeriesResistanceWithSeriesModel = TOMVELA_TRANSLATE_NOOP(
    "Core",
    "直列抵抗の補正と直列モデルは一緒に使えません (補正した後の並列容量 Cp が接合の容量で、"
    "その直列モデルでの読みは接合の容量ではありません)");
// A refusal names the file, and the sweep when the file has several:
//   Substitute(Translate(kInFile), {"a.csv", message}) -> "ファイル a.csv: <message>"
inline constexpr std::string_view kInFile = TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1: %2");
inline constexpr std::string_view kInSweep =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 (掃引 %2): %3");

// Warnings: the code for scripts, then the text.
struct WarningText {
  std::string_view code;
  std::string_view text;
};
inline constexpr WarningText kFewPoints{
    "few_points", TOMVELA_TRANSLATE_NOOP("Core", "範囲内の測定点が 5 点未満です")};
inline constexpr WarningText kPoorFit{
    "poor_fit", TOMVELA_TRANSLATE_NOOP("Core", "決定係数 R^2 が 0.99 未満です")};
// The density named as the report names it: doping (no type given), donor
// (n) or acceptor (p).
inline constexpr WarningText kDegenerate{
    "degenerate",
    TOMVELA_TRANSLATE_NOOP(
        "Core", "ドーピング密度が 1e19 cm^-3 を超えています (縮退のため空乏近似が成り立ちません)")};
inline constexpr WarningText kDegenerateDonor{
    "degenerate",
    TOMVELA_TRANSLATE_NOOP(
        "Core", "ドナー密度が 1e19 cm^-3 を超えています (縮退のため空乏近似が成り立ちません)")};
inline constexpr WarningText kDegenerateAcceptor{
    "degenerate", TOMVELA_TRANSLATE_NOOP("Core",
                                         "アクセプター密度が 1e19 cm^-3 を超えています "
                                         "(縮退のため空乏近似が成り立ちません)")};
inline constexpr WarningText kShallow{
    "shallow", TOMVELA_TRANSLATE_NOOP(
                   "Core", "当てはめた範囲の最も浅い空乏層幅がデバイ長の 3 倍より小さいです")};
inline constexpr WarningText kNonUniform{
    "non_uniform",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "範囲内で N(W) が 10% を超えて変化しています "
                           "(ドーピングが一様でなく、直線の当てはめは意味を持ちません)")};
inline constexpr WarningText kExtrapolatedVbi{
    "extrapolated_vbi",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "拡散電位は当てはめ範囲から電圧切片まで直線を延ばした値ですが、その間の "
                           "N(W) が当てはめた N から 10% を超えて離れているか、Vbi が 0 以下か"
                           "材料のバンドギャップを超えています (Vbi の代わりに N(W) を報告するか、"
                           "電圧切片に近い浅い範囲を選んで下さい)")};
// |D| > 0.1 by where D came from: the series and parallel readings of C
// differ by the factor 1 + D², so C depends on the circuit model.
inline constexpr WarningText kLossyConductance{
    "lossy", TOMVELA_TRANSLATE_NOOP("Core",
                                    "範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は並列"
                                    "コンダクタンス G から。直列と並列のモデルの容量は 1 + D^2 倍"
                                    "違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデルによります)")};
inline constexpr WarningText kLossyBehindSeriesResistance{
    "lossy", TOMVELA_TRANSLATE_NOOP("Core",
                                    "範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は直列"
                                    "抵抗を補正した後に残る並列コンダクタンス G から。直列と並列の"
                                    "モデルの容量は 1 + D^2 倍違い (D 0.1 で 1%、0.3 で 9%)、C は"
                                    "回路モデルによります)")};
inline constexpr WarningText kLossySeriesResistance{
    "lossy",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は直列"
                           "抵抗 (Rs の列かインピーダンスの実部) から。直列と並列のモデルの"
                           "容量は 1 + D^2 倍違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデル"
                           "によります)")};
inline constexpr WarningText kLossyDissipationColumn{
    "lossy", TOMVELA_TRANSLATE_NOOP("Core",
                                    "範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は"
                                    "ファイルの D の列から。直列と並列のモデルの容量は 1 + D^2 倍"
                                    "違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデルによります)")};
inline constexpr WarningText kNegativeConductance{
    "negative_conductance",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "範囲内にコンダクタンスが負 (D < 0) の測定点があります (受動素子の"
                           "コンダクタンスは負になりません。測定か、損失の列の読み方か、直列抵抗の"
                           "補正が誤っています)")};
inline constexpr WarningText kLossUnchecked{
    "loss_unchecked",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "測定周波数がわからないため損失 (G, Rp) を D に換算できず、D が 0.1 を"
                           "超えないかを確かめていません (--frequency で周波数を指定して下さい)")};
// The report adds the ratio W / √S after the text.
inline constexpr WarningText kEdgeEffect{
    "edge_effect",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "当てはめ範囲の最も深い空乏層幅が電極の大きさ √S の 5% を超えています "
                           "(W = εs ε0 S / C は平面の接合を仮定しており、接合の縁の容量が N と W "
                           "をゆがめます)")};
inline constexpr WarningText kRowsSkipped{
    "rows_skipped",
    TOMVELA_TRANSLATE_NOOP("Core", "容量が 0 以下か有限でない行を読み飛ばしました")};

// Report labels.
inline constexpr std::string_view kFileLabel = TOMVELA_TRANSLATE_NOOP("Core", "ファイル");
inline constexpr std::string_view kPermittivityLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "比誘電率 εs");
inline constexpr std::string_view kAreaLabel = TOMVELA_TRANSLATE_NOOP("Core", "電極面積 S");
inline constexpr std::string_view kTemperatureLabel = TOMVELA_TRANSLATE_NOOP("Core", "温度 T");
inline constexpr std::string_view kFromOption = TOMVELA_TRANSLATE_NOOP("Core", "オプションから");
inline constexpr std::string_view kFromFile = TOMVELA_TRANSLATE_NOOP("Core", "ファイルから");
inline constexpr std::string_view kFromMaterial = TOMVELA_TRANSLATE_NOOP("Core", "%1 材料の値");
inline constexpr std::string_view kUnknown = TOMVELA_TRANSLATE_NOOP("Core", "不明");
inline constexpr std::string_view kAreaNotNeeded =
    TOMVELA_TRANSLATE_NOOP("Core", "不要 (単位面積あたりの容量)");
inline constexpr std::string_view kPointsOfCurve = TOMVELA_TRANSLATE_NOOP("Core", "測定点 %1 点");
inline constexpr std::string_view kPointCount = TOMVELA_TRANSLATE_NOOP("Core", "%1 点");
// A span of values, each with its unit: "0 V 〜 0.4 V".
inline constexpr std::string_view kSpan = TOMVELA_TRANSLATE_NOOP("Core", "%1 〜 %2");
// "掃引 2 (Vanode, Cp)": the sweep and the columns it was read from.
inline constexpr std::string_view kSweepColumns =
    TOMVELA_TRANSLATE_NOOP("Core", "掃引 %1 (%2, %3)");
inline constexpr std::string_view kRangeLabel = TOMVELA_TRANSLATE_NOOP("Core", "当てはめ範囲");
inline constexpr std::string_view kRangeGiven = TOMVELA_TRANSLATE_NOOP("Core", "指定された範囲");
inline constexpr std::string_view kRangeAuto = TOMVELA_TRANSLATE_NOOP(
    "Core",
    "自動: 電圧切片より手前で、N(W) の最大が最小の 1.1 倍以内に収まる 5 点以上の最も広い範囲 "
    "(同じ点数なら N(W) の変化の小さい方、さらに同じなら低い電圧の方)");
inline constexpr std::string_view kRangeAutoFallback =
    TOMVELA_TRANSLATE_NOOP("Core",
                           "自動: N(W) の最大が最小の 1.1 倍以内に収まる 5 "
                           "点以上の範囲がないため、電圧切片より手前の全点");
inline constexpr std::string_view kSlopeLabel = TOMVELA_TRANSLATE_NOOP("Core", "傾き d(1/C^2)/dV");
// N by what the user said it is: donors (n type), acceptors (p type), or
// neither said.
inline constexpr std::string_view kDonorDensityLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "ドナー密度 N_D");
inline constexpr std::string_view kAcceptorDensityLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "アクセプター密度 N_A");
inline constexpr std::string_view kDopingDensityLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "ドーピング密度 N");
// N's uncertainty budget: the fit's statistical σ, the area's and es's
// shares, each said for what it is.
inline constexpr std::string_view kStatisticalSigmaLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "N の統計的な標準誤差 (当てはめ)");
inline constexpr std::string_view kStatisticalSigmaHow = TOMVELA_TRANSLATE_NOOP(
    "Core",
    "最小二乗の標準誤差。傾斜した接合や雑音のない曲線では直線からのずれを表し、点数の平方根に"
    "反比例して小さくなるので、ドーピングの不確かさではありません");
inline constexpr std::string_view kAreaSigmaLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "電極面積の不確かさによる N の誤差");
// "2 × 0.05 × N": the area's relative uncertainty counts twice.
inline constexpr std::string_view kAreaSigmaHow = TOMVELA_TRANSLATE_NOOP("Core", "2 × %1 × N");
inline constexpr std::string_view kAreaSigmaNotGiven =
    TOMVELA_TRANSLATE_NOOP("Core", "なし (面積の相対不確かさが指定されていません)");
inline constexpr std::string_view kAreaSigmaPerArea =
    TOMVELA_TRANSLATE_NOOP("Core", "なし (単位面積あたりの容量のため面積によりません)");
inline constexpr std::string_view kEpsSigmaLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "比誘電率の不確かさによる N の誤差");
inline constexpr std::string_view kEpsSigmaHow = TOMVELA_TRANSLATE_NOOP("Core", "%1 × N");
inline constexpr std::string_view kEpsSigmaNotGiven =
    TOMVELA_TRANSLATE_NOOP("Core", "なし (比誘電率の相対不確かさが指定されていません)");
// After the area's and es's shares: how they were found.
inline constexpr std::string_view kFirstOrderShare =
    TOMVELA_TRANSLATE_NOOP("Core", "一次の近似、N ∝ 1/(εs S^2)");
// After N(W)'s smallest and largest value over the range.
inline constexpr std::string_view kProfileSpreadHow = TOMVELA_TRANSLATE_NOOP(
    "Core", "深さによる系統的な変化で、標準誤差ではありません。σ と二乗和しないで下さい");
// When N(W)'s spread over the range is several statistical σ.
inline constexpr std::string_view kAveragedOverDepth = TOMVELA_TRANSLATE_NOOP(
    "Core",
    "N は当てはめ範囲の深さにわたる平均です。N(W) の変化が統計的な標準誤差の %1 倍を超えるので、"
    "報告すべき結果は N(W) です");
inline constexpr std::string_view kShallowPointsLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "デバイ長の 3 倍より浅い N(W) の点");
// "12 点 (L_D は各点の N(W) と T 303 K から)"
inline constexpr std::string_view kShallowPointsHow =
    TOMVELA_TRANSLATE_NOOP("Core", "%1 点 (L_D は各点の N(W) と T %2 K から)");
inline constexpr std::string_view kShallowPointsAssumedT = TOMVELA_TRANSLATE_NOOP(
    "Core", "%1 点 (L_D は各点の N(W) と、温度が不明なため仮定した T %2 K から)");
// Which sign of the file's voltage is forward bias, and how it was known.
inline constexpr std::string_view kBiasLabel = TOMVELA_TRANSLATE_NOOP("Core", "バイアスの向き");
inline constexpr std::string_view kForwardPositive =
    TOMVELA_TRANSLATE_NOOP("Core", "順方向が正 (forward-positive)");
inline constexpr std::string_view kReversePositive =
    TOMVELA_TRANSLATE_NOOP("Core", "逆方向が正 (reverse-positive)");
inline constexpr std::string_view kBiasFromSlope =
    TOMVELA_TRANSLATE_NOOP("Core", "1/C^2 の傾きの符号から判定");
inline constexpr std::string_view kInterceptLabel = TOMVELA_TRANSLATE_NOOP("Core", "電圧切片 V0");
inline constexpr std::string_view kBuiltInLabel = TOMVELA_TRANSLATE_NOOP("Core", "拡散電位 Vbi");
inline constexpr std::string_view kNoThermalCorrection =
    TOMVELA_TRANSLATE_NOOP("Core", "温度が不明なため熱補正 kT/q なし");
inline constexpr std::string_view kBarrierLabel = TOMVELA_TRANSLATE_NOOP("Core", "障壁高さ φB");
inline constexpr std::string_view kNoBarrier =
    TOMVELA_TRANSLATE_NOOP("Core", "温度が不明なため障壁高さは求めません");
inline constexpr std::string_view kR2Label = TOMVELA_TRANSLATE_NOOP("Core", "決定係数 R^2");
inline constexpr std::string_view kProfileLabel = TOMVELA_TRANSLATE_NOOP(
    "Core", "隣り合う 5 点 (端では内側の 5 点) の電圧に対する 1/C^2 の最小二乗直線の傾きから");
inline constexpr std::string_view kProfileRangeLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "当てはめ範囲の N(W)");
inline constexpr std::string_view kDepthRangeLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "当てはめ範囲の空乏層幅 W");
inline constexpr std::string_view kErrorLabel = TOMVELA_TRANSLATE_NOOP("Core", "エラー");
inline constexpr std::string_view kWarningsLabel = TOMVELA_TRANSLATE_NOOP("Core", "警告");
// The capacitance analysed: "並列 (Cp, G), 周波数 1e+06 Hz, 直列抵抗の補正なし, D 最大 0.21"
inline constexpr std::string_view kCapacitanceModelLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "容量モデル");
inline constexpr std::string_view kParallelModel = TOMVELA_TRANSLATE_NOOP("Core", "並列");
inline constexpr std::string_view kSeriesModel = TOMVELA_TRANSLATE_NOOP("Core", "直列");
inline constexpr std::string_view kFrequencyValue = TOMVELA_TRANSLATE_NOOP("Core", "周波数 %1 Hz");
inline constexpr std::string_view kFrequencyUnknown = TOMVELA_TRANSLATE_NOOP("Core", "周波数 不明");
inline constexpr std::string_view kSeriesResistanceRemoved =
    TOMVELA_TRANSLATE_NOOP("Core", "直列抵抗 %1 Ω を補正");
inline constexpr std::string_view kSeriesResistanceEstimated = TOMVELA_TRANSLATE_NOOP(
    "Core", "直列抵抗 %1 Ω を補正 (データが許す最大の Rs: Re Z の最小で、Rs の上限です)");
inline constexpr std::string_view kNoSeriesResistance =
    TOMVELA_TRANSLATE_NOOP("Core", "直列抵抗の補正なし");
inline constexpr std::string_view kLargestDissipation =
    TOMVELA_TRANSLATE_NOOP("Core", "範囲内の D 最大 %1");
inline constexpr std::string_view kNotesLabel = TOMVELA_TRANSLATE_NOOP("Core", "注記");
inline constexpr std::string_view kMergedNote =
    TOMVELA_TRANSLATE_NOOP("Core", "同じ電圧の測定点を平均して 1 点にしました");
inline constexpr std::string_view kModelLabel = TOMVELA_TRANSLATE_NOOP("Core", "ファイルのモデル");

}  // namespace tomvela::analysis::texts
