#include "cli/option_help.h"

#include "core/text/translation.h"

namespace tomvela::cli {
namespace {

std::string_view Tr(const char* text) { return Translate(text, kCliContext); }

// Names of values, shared by the rows and the usage lines.
constexpr const char* kNumber = TOMVELA_TRANSLATE_NOOP("Cli", "数値");
constexpr const char* kFile = TOMVELA_TRANSLATE_NOOP("Cli", "ファイル");
constexpr const char* kDataFile = TOMVELA_TRANSLATE_NOOP("Cli", "データファイル");
constexpr const char* kNotSaved = TOMVELA_TRANSLATE_NOOP("Cli", "保存しない");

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
    {"--lang", "ja|en", TOMVELA_TRANSLATE_NOOP("Cli", "表示の言語"), "",
     TOMVELA_TRANSLATE_NOOP("Cli", "ロケール (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) による"),
     "--lang en"},
    {"-h, --help", "", TOMVELA_TRANSLATE_NOOP("Cli", "この説明を表示して終了する"), "", "", ""},
    {"--version", "", TOMVELA_TRANSLATE_NOOP("Cli", "バージョンを表示して終了する"), "", "", ""},
};

constexpr const char* kIndent = "      ";

std::string Line(const char* label, std::string_view value) {
  return Substitute(Tr(label), {value});
}

std::string OptionText(const OptionHelp& o) {
  std::string text = std::string("  ") + o.names;
  if (*o.value) text.append(" ").append(Tr(o.value));
  text.append("\n").append(kIndent).append(Tr(o.description));
  std::string details;
  const auto add = [&details](std::string piece) {
    if (!details.empty()) details.append(Tr(TOMVELA_TRANSLATE_NOOP("Cli", "、")));
    details.append(piece);
  };
  if (*o.unit) add(Line(TOMVELA_TRANSLATE_NOOP("Cli", "単位: %1"), o.unit));
  if (*o.default_value) {
    add(Line(TOMVELA_TRANSLATE_NOOP("Cli", "既定値: %1"), Tr(o.default_value)));
  }
  if (*o.example) add(Line(TOMVELA_TRANSLATE_NOOP("Cli", "例: %1"), o.example));
  if (!details.empty()) text.append("\n").append(kIndent).append(details);
  return text.append("\n");
}

}  // namespace

std::span<const OptionHelp> OptionHelps() { return kOptionHelps; }

std::string Usage() {
  return Substitute(Tr(TOMVELA_TRANSLATE_NOOP(
                        "Cli",
                        "使い方: tomvela-cli --nd %1 --eps %1 --vd %1 --area %1 [オプション]\n"
                        "       tomvela-cli --open %2 [オプション]\n"
                        "       tomvela-cli --help | --version\n")),
                    {Tr(kNumber), Tr(kDataFile)});
}

std::string Help() {
  std::string help = Usage();
  help.append("\n")
      .append(Tr(TOMVELA_TRANSLATE_NOOP(
          "Cli",
          "ショットキー接合素子の C-V 特性と 1/C^2-V 特性を計算し、データファイルとグラフの画像に"
          "保存します。")))
      .append("\n\n")
      .append(Tr(TOMVELA_TRANSLATE_NOOP("Cli", "オプション:")))
      .append("\n");
  for (const OptionHelp& o : OptionHelps()) help.append(OptionText(o));
  return help;
}

}  // namespace tomvela::cli
