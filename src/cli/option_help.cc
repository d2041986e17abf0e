// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/option_help.h"

#include <cstdio>

#include "core/analysis/analysis.h"
#include "core/language/language.h"

namespace tomvela::cli {
namespace {

// Looks a text up under kCliContext, the context "Cli" that the markers in this file name. The
// constants and the table hold the Japanese source texts, and translation waits until a help or
// usage text is built, so the result follows a language chosen at run time.
std::string_view Tr(const char* text) { return Translate(text, kCliContext); }

// Names of values, shared by the rows and the usage lines.
constexpr const char* kNumber = TOMVELA_TRANSLATE_NOOP("Cli", "数値");
constexpr const char* kFile = TOMVELA_TRANSLATE_NOOP("Cli", "ファイル");
constexpr const char* kDataFile = TOMVELA_TRANSLATE_NOOP("Cli", "データファイル");
// Shown as the default of the options that name an output file, where leaving the option out
// writes nothing.
constexpr const char* kNotSaved = TOMVELA_TRANSLATE_NOOP("Cli", "保存しない");
constexpr const char* kFiles = TOMVELA_TRANSLATE_NOOP("Cli", "ファイル...");
constexpr const char* kName = TOMVELA_TRANSLATE_NOOP("Cli", "名前");
// Default of --from and --to, which have no fixed number to show.
constexpr const char* kAutomatic = TOMVELA_TRANSLATE_NOOP("Cli", "自動");
constexpr const char* kFromHeader = TOMVELA_TRANSLATE_NOOP("Cli", "見出しから探す");

// --help prints the rows in this order, so a row's place here is its place in the text. A field
// with nothing to say must be "" and not null, because OptionText reads its first character to
// decide whether to print it. Words in the value, description and default columns need the marker
// to be translated; units and examples are printed as written. The defaults here are text for the
// reader: OptionText prints them and applies nothing.
constexpr OptionHelp kOptionHelps[] = {
    {"--nd", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "ドナー密度 Nd (--open がないときは必須)"),
     "cm^-3", "", "--nd 1E15"},
    {"--eps", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli", "半導体の比誘電率 εs (--open がないときは必須)"), "", "",
     "--eps 11.9"},
    {"--vd", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "拡散電位 Vd (--open がないときは必須)"), "V",
     "", "--vd 0.6"},
    {"--area", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "電極面積 S (--open がないときは必須)"),
     "mm^2", "", "--area 1E-6"},
    {"--start", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "測定開始電圧"), "V", "-10", "--start -5"},
    {"--end", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "測定終了電圧 (拡散電位以下)"), "V", "0.59",
     "--end 0.5"},
    {"--step", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "増分値"), "V", "0.1", "--step 0.01"},
    {"--cv", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli", "C-V 特性のデータファイルの保存先 (- は標準出力)"), "",
     kNotSaved, "--cv cv.txt"},
    {"--inv", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli", "1/C^2-V 特性のデータファイルの保存先 (- は標準出力)"), "",
     kNotSaved, "--inv inv.txt"},
    {"--cv-picture", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli", "C-V 特性のグラフの画像の保存先 (- は標準出力)"), "", kNotSaved,
     "--cv-picture cv.bmp"},
    {"--inv-picture", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli", "1/C^2-V 特性のグラフの画像の保存先 (- は標準出力)"), "",
     kNotSaved, "--inv-picture inv.bmp"},
    {"--picture-size", "WxHin|WxHpx",
     TOMVELA_TRANSLATE_NOOP("Cli", "PNG の画像の大きさ (インチか、ピクセル)"), "in, px", "6x4in",
     "--picture-size 3x2in"},
    {"--dpi", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "PNG の画像の解像度"), "dpi", "300",
     "--dpi 600"},
    {"--picture-format", "bmp|png|svg|pdf|csv",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "標準出力 (-) に書く画像の形式。ファイルの形式は名前の拡張子 "
                            "(.png .svg .pdf .csv、ほかはビットマップ) による"),
     "", "bmp", "--cv-picture - --picture-format svg"},
    {"--open", kDataFile,
     TOMVELA_TRANSLATE_NOOP("Cli", "保存したデータファイルを開き、その値で計算し直す"), "", "",
     "--open cv.txt --cv -"},
    {"--analyze", kFiles,
     TOMVELA_TRANSLATE_NOOP(
         "Cli",
         "測定した C-V データのファイルを解析する (このプログラムのデータファイル、"
         "区切り文字のテキスト、パラメーターアナライザーの CSV)"),
     "", "", "--analyze cell.txt --eps Si --area 0.5"},
    {"--project", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "解析ウィンドウで保存した解析を開き、曲線ごとに保存した設定で解析する "
                            "(--analyze。測定ファイルと曲線の設定のオプションは指定しない)"),
     "", "", "--analyze --project cigs.tomvela --summary -"},
    {"--temperature", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "熱補正 kT/q に使う温度 (--analyze)"),
     "K", TOMVELA_TRANSLATE_NOOP("Cli", "ファイルの値、なければ補正なし"), "--temperature 300"},
    {"--from", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "当てはめ範囲の下端の電圧 (--analyze)"), "V",
     kAutomatic, "--from 0"},
    {"--to", kNumber, TOMVELA_TRANSLATE_NOOP("Cli", "当てはめ範囲の上端の電圧 (--analyze)"), "V",
     kAutomatic, "--to 0.4"},
    {"--voltage-column", kName, TOMVELA_TRANSLATE_NOOP("Cli", "電圧の列の見出し名 (--analyze)"), "",
     kFromHeader, "--voltage-column Vbias"},
    {"--capacitance-column", kName, TOMVELA_TRANSLATE_NOOP("Cli", "容量の列の見出し名 (--analyze)"),
     "", kFromHeader, "--capacitance-column Cs"},
    {"--capacitance-unit", TOMVELA_TRANSLATE_NOOP("Cli", "単位"),
     TOMVELA_TRANSLATE_NOOP("Cli", "容量の列の単位 (--analyze)。F, pF, nF, uF, F/cm2, nF/cm2 など"),
     "", TOMVELA_TRANSLATE_NOOP("Cli", "見出しの単位、なければ F"), "--capacitance-unit pF"},
    {"--nc", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli", "有効状態密度 Nc。障壁高さ φB も求める (--analyze)"), "cm^-3",
     "", "--nc 2.8E19"},
    {"--bias", "forward-positive|reverse-positive",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "測定ファイルの電圧の向き: forward-positive (順方向が正) か "
                            "reverse-positive (逆方向が正) (--analyze)"),
     "", TOMVELA_TRANSLATE_NOOP("Cli", "1/C^2 の傾きの符号から判定"), "--bias reverse-positive"},
    {"--type", "n|p",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "半導体の伝導型: n (ドナー密度 N_D) か p (アクセプター密度 N_A) "
                            "(--analyze)"),
     "", TOMVELA_TRANSLATE_NOOP("Cli", "ドーピング密度 (伝導型を示さない)"), "--type p"},
    {"--area-sigma", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "電極面積の相対不確かさ f (0 以上 1 未満)。面積による N の誤差 2 f N "
                            "を加える (--analyze)"),
     "", TOMVELA_TRANSLATE_NOOP("Cli", "面積の誤差を含めない"), "--area-sigma 0.05"},
    {"--eps-sigma", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "比誘電率の相対不確かさ f (0 以上 1 未満)。比誘電率による N の誤差 f N "
                            "を加える (--analyze)"),
     "", TOMVELA_TRANSLATE_NOOP("Cli", "比誘電率の誤差を含めない"), "--eps-sigma 0.1"},
    {"--model", "parallel|series",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "解析する容量のモデル: parallel (並列 Cp) か series (直列 Cs)。"
                            "Cp-G, Cp-Rp, Cs-Rs, Cp-D, Cs-D, |Z|-θ, Z′-Z″ の列から厳密に換算する "
                            "(--analyze)"),
     "", TOMVELA_TRANSLATE_NOOP("Cli", "parallel (Cs だけのファイルは Cs)"), "--model series"},
    {"--frequency", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "測定周波数。ファイルの周波数の列と見出しより優先する (--analyze)"),
     "Hz", TOMVELA_TRANSLATE_NOOP("Cli", "ファイルの周波数の列、なければ見出しの値"),
     "--frequency 1E6"},
    {"--rs", TOMVELA_TRANSLATE_NOOP("Cli", "数値|auto"),
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "当てはめの前に測定した並列アドミタンスから取り除く直列抵抗。auto は"
                            "データが許す最大 (掃引の Re Z の最小、Rs の上限)。測定点の Re Z を"
                            "超える Rs と --model series との組み合わせは拒む (--analyze)"),
     "ohm", TOMVELA_TRANSLATE_NOOP("Cli", "補正しない"), "--rs 1000"},
    {"--profile", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "ドーピング分布 N(W) の CSV の保存先 (- は標準出力) (--analyze)"),
     "", kNotSaved, "--profile profile.csv"},
    {"--profile-window", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "N(W) の傾きを求める点の数 (3 以上の奇数。両端の点は片側の当てはめ) "
                            "(--analyze)"),
     "", "5", "--profile-window 7"},
    {"--summary", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli", "曲線ごとの結果の CSV の保存先 (- は標準出力) (--analyze)"), "",
     kNotSaved, "--summary summary.csv"},
    {"--series", "temperature|frequency",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "曲線を温度か周波数の順に並べた系列を報告に加える (温度なら Vbi(T) "
                            "の直線、周波数なら N の分散の確認)。値のないファイルは警告して外す "
                            "(--analyze)"),
     "", "", "--series temperature"},
    {"--plot", kFile,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "解析の図 (1/C^2-V の測定点と当てはめ、N(W)、--series があれば系列の"
                            "グラフ、--admittance があればその図をその下に) の保存先。形式は拡張子 (.png .svg .pdf) による。大きさは "
                            "--picture-size と --dpi (SVG と PDF にも) (--analyze)"),
     "", kNotSaved, "--plot analysis.png"},
    {"--json", "",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "解析の報告を JSON で出力する。続けてファイル名を書くとそのファイルに"
                            "保存し、標準出力には文章の報告を書く (- は標準出力) (--analyze, "
                            "--admittance)"),
     "", "", "--analyze cell.txt --eps Si --json"},
    {"--admittance", kFiles,
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "C-f (容量と周波数) の測定ファイルをアドミタンス分光で解析する: "
                            "温度ごとの変曲周波数 f0、Arrhenius の直線の Ea と ξ0、εs と面積と Vbi "
                            "があれば欠陥スペクトル。--analyze と一緒なら C-V の温度系列を f0 "
                            "と照らす"),
     "", "", "--admittance cf-123K.txt cf-143K.txt --rs auto"},
    {"--temperatures", "LOW:HIGH",
     TOMVELA_TRANSLATE_NOOP("Cli", "Arrhenius の直線に使う温度の範囲 (--admittance)"), "K",
     TOMVELA_TRANSLATE_NOOP("Cli", "すべての温度"), "--temperatures 120:170"},
    {"--vbi", kNumber,
     TOMVELA_TRANSLATE_NOOP("Cli", "欠陥スペクトルに使う拡散電位 Vbi (--admittance)"), "V",
     TOMVELA_TRANSLATE_NOOP("Cli", "一緒に解析した C-V の最も高い温度の Vbi"), "--vbi 0.5"},
    {"--vbi-line", "all|unflagged",
     TOMVELA_TRANSLATE_NOOP("Cli",
                            "Vbi(T) の直線に使う行: unflagged (Vbi を外挿していない行) か all "
                            "(外挿した行も。報告にそう記す) (--series temperature)"),
     "", "unflagged", "--vbi-line all"},
    {"--lang", "ja|en", TOMVELA_TRANSLATE_NOOP("Cli", "表示の言語"), "",
     TOMVELA_TRANSLATE_NOOP("Cli", "ロケール (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) による"),
     "--lang en"},
    {"-h, --help", "", TOMVELA_TRANSLATE_NOOP("Cli", "この説明を表示して終了する"), "", "", ""},
    {"--version", "", TOMVELA_TRANSLATE_NOOP("Cli", "バージョンを表示して終了する"), "", "", ""},
};

// Six spaces, four deeper than the option names, which OptionText indents by two.
constexpr const char* kIndent = "      ";

// The label is translated before the value goes in, so a translation may put %1 wherever its word
// order needs it. The value itself is not translated here; a caller with a default in words passes
// it through Tr first. "単位: %1" with "V" gives "単位: V" in Japanese.
std::string Line(const char* label, std::string_view value) {
  return Substitute(Tr(label), {value});
}

// Builds two or three lines, each ending in a newline. In Japanese the --step row becomes "
// --step 数値", then "      増分値", then "      単位: V、既定値: 0.1、例: --step 0.01".
std::string OptionText(const OptionHelp& o) {
  std::string text = std::string("  ") + o.names;
  // Options that take no value, such as --version, have "" here and show the name alone. Literal
  // choices such as "n|p" go through Tr as well, although they are not marked.
  if (*o.value) text.append(" ").append(Tr(o.value));
  text.append("\n").append(kIndent).append(Tr(o.description));
  // Gathered apart from the text so that a row without unit, default and example, such as
  // --version, gets no third line.
  std::string details;
  const auto add = [&details](std::string piece) {
    // The separator goes in front of every piece but the first, so none is left over whichever of
    // the three fields are empty. It is a translated text itself, since languages join the pieces
    // differently.
    if (!details.empty()) details.append(Tr(TOMVELA_TRANSLATE_NOOP("Cli", "、")));
    details.append(piece);
  };
  if (*o.unit) add(Line(TOMVELA_TRANSLATE_NOOP("Cli", "単位: %1"), o.unit));
  if (*o.default_value) {
    // A default may be words ("保存しない") or a plain number ("0.1"); both take the same path through
    // Tr.
    add(Line(TOMVELA_TRANSLATE_NOOP("Cli", "既定値: %1"), Tr(o.default_value)));
  }
  if (*o.example) add(Line(TOMVELA_TRANSLATE_NOOP("Cli", "例: %1"), o.example));
  if (!details.empty()) text.append("\n").append(kIndent).append(details);
  return text.append("\n");
}

// What --eps takes under --analyze besides a number, each material's
// permittivity and band gap (the bound of Vbi), and where they come from.
std::string MaterialsText() {
  // The text ends in a newline and one space, and each material adds a space before its name, so
  // the list starts two spaces in and runs on as a single line.
  std::string text =
      std::string(Tr(TOMVELA_TRANSLATE_NOOP(
          "Cli",
          "--analyze では --eps に材料名も指定できます (大文字と小文字は区別しません。"
          "室温の静的な比誘電率と、拡散電位 Vbi の上限とする 300 K のバンドギャップ Eg):"))) +
      "\n ";
  // Overwritten for each material, so the closing line cites the source of the last one. That
  // speaks for the whole list only while all materials share one source; a material with another
  // source needs this changed.
  std::string_view source;
  for (const analysis::Material& m : analysis::Materials()) {
    // %g prints at most 13 characters for a finite double, as in -1.23457e-308, so two of them
    // with the 9 fixed characters and the terminator need 36 bytes.
    char value[48];
    // %g keeps six significant digits and drops trailing zeros: 11.9 and 1.12 print as "11.9 (Eg
    // 1.12 eV)".
    std::snprintf(value, sizeof value, "%g (Eg %g eV)", m.permittivity, m.band_gap_ev);
    text.append(" ").append(m.name).append(" ").append(value);
    source = m.source;
  }
  text.append("\n").append(Line(TOMVELA_TRANSLATE_NOOP("Cli", "出典: %1"), source)).append("\n");
  return text;
}

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run,
// and its length follows the table when a row is added.
std::span<const OptionHelp> OptionHelps() { return kOptionHelps; }

// %1 appears four times and takes the same word each time; %2 and %3 are the data file and the
// list of files. The arguments must keep this order, and a translation must keep the numbers.
// RunCli also prints these lines after an option error, so they have to make sense without the
// rest of the help.
std::string Usage() {
  return Substitute(Tr(TOMVELA_TRANSLATE_NOOP(
                        "Cli",
                        "使い方: tomvela-cli --nd %1 --eps %1 --vd %1 --area %1 [オプション]\n"
                        "       tomvela-cli --open %2 [オプション]\n"
                        "       tomvela-cli --analyze %3 [オプション]\n"
                        "       tomvela-cli --help | --version\n")),
                    {Tr(kNumber), Tr(kDataFile), Tr(kFiles)});
}

std::string Help() {
  std::string help = Usage();
  // Usage() already ends its last line, so this newline makes a blank one.
  help.append("\n")
      .append(Tr(TOMVELA_TRANSLATE_NOOP(
          "Cli",
          "ショットキー接合素子の C-V 特性と 1/C^2-V 特性を計算し、データファイルとグラフの画像に"
          "保存します。")))
      .append("\n\n")
      .append(Tr(TOMVELA_TRANSLATE_NOOP("Cli", "オプション:")))
      .append("\n");
  // Each row ends in its own newline, so the rows follow one another without gaps.
  for (const OptionHelp& o : OptionHelps()) help.append(OptionText(o));
  // The extra newline sets the materials off with a blank line. MaterialsText() ends the help with
  // a newline, and the caller adds none.
  return help.append("\n").append(MaterialsText());
}

}  // namespace tomvela::cli
