// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli end to end in-process: exit status, messages, files.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../core/temp_dir.h"
#include "cli/cli_run.h"
#include "run_tool.h"

namespace tomvela::cli {
namespace {

using testing::ReadFile;
using testing::TempDir;

// A complete, valid set of parameters that names no output. A run on these alone is therefore
// refused with the message asking for a curve, which the refusals test relies on.
const std::vector<std::string> kSample = {"--nd", "1E15", "--eps",  "10",
                                          "--vd", "0.6",  "--area", "1E-6"};

// Works on a copy, so kSample stays the same for the next test, and puts the extra options after
// the four parameters.
std::vector<std::string> Sample(std::vector<std::string> more) {
  std::vector<std::string> all = kSample;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

TEST(Cli, SampleRunWritesTheProgramsExactBytes) {
  TempDir dir;
  Cli r = RunTool(Sample({"--cv", dir.File("cv.txt"), "--inv", dir.File("inv.txt")}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(dir.File("cv.txt")), ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));
  EXPECT_EQ(ReadFile(dir.File("inv.txt")), ReadFile(TOMVELA_TEST_DATA "/sample_inv.txt"));

  // "-" in place of a file name sends the curve to standard output. Comparing the whole of it with
  // the same reference file also shows that nothing else is printed there.
  Cli to_stdout = RunTool(Sample({"--cv", "-"}));
  EXPECT_EQ(to_stdout.out, ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));
}

TEST(Cli, RefusalsAndErrorsExitOneWithTheBoxTextAndWriteNothing) {
  TempDir dir;
  const std::string cv = dir.File("cv.txt");
  // Some cases turn on the defaults or on the order of checks. A start of 0.49 with an end of 0.59
  // spans about one default step of 0.1 and is refused; -1 to 0.5 in steps of 1E-7 would be some
  // 15 million points. An empty step gives two lines, the field's message and then the
  // conversion's. A missing data file is reported only once a curve is chosen: without --cv the
  // request for a curve comes first.
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"--nd", "abc", "--eps", "10", "--vd", "0.6", "--area", "1", "--cv", cv},
       "'abc' は浮動小数点数ではありません.\n"},
      {{"--nd", "0", "--eps", "10", "--vd", "0.6", "--area", "1", "--cv", cv},
       "ドナー密度が正しくありません\n"},
      {Sample({"--end", "0.7", "--cv", cv}),
       "拡散電位が測定終了電圧よりも低いため計算できません。\n"},
      {Sample({}), "描画したい特性を選んで下さい\n"},
      {Sample({"--start", "0.49", "--end", "0.59", "--cv", cv}),
       "変化電圧の設定が正しくありません\n"},
      {Sample({"--start", "-1", "--end", "0.5", "--step", "1E-7", "--cv", cv}),
       "測定点の数が多すぎます\n"},
      {Sample({"--step", "", "--cv", cv}),
       "増分値が正しくありません\n'' は浮動小数点数ではありません.\n"},
      {{"--open", dir.File("missing.txt"), "--cv", cv}, "ファイルを開けませんでした。\n"},
      {{"--open", dir.File("missing.txt")}, "描画したい特性を選んで下さい\n"},
      {Sample({"--cv", dir.File("no/folder/cv.txt")}),
       "ファイル " + dir.File("no/folder/cv.txt") + " を作成できません.\n"},
  };
  for (const Case& c : cases) {
    Cli r = RunTool(c.arguments);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, c.err);
  }
  // The cases share one directory, so a single count at the end shows that no refused run left a
  // file behind, not even an empty cv.txt.
  EXPECT_EQ(dir.EntryCount(), 0u);
}

// None of the four parameters is on the command line. The header of the 1/C^2 reference file has
// to supply them all, and the C-V curve computed from them must equal the C-V reference.
TEST(Cli, OpenTakesTheParametersFromADataFile) {
  TempDir dir;
  Cli r = RunTool({"--open", TOMVELA_TEST_DATA "/sample_inv.txt", "--cv", dir.File("cv.txt")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(dir.File("cv.txt")), ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));
}

TEST(Cli, SweepCutShortStillWritesItsPointsAndSaysWhy) {
  TempDir dir;
  Cli r = RunTool({"--nd", "1E15", "--eps", "10", "--vd", "0.6", "--area", "1", "--end", "2",
                   "--cv", dir.File("cv.txt")});
  // Start refuses Vd below the end; Open does not check, so use a data file.
  EXPECT_EQ(r.status, 1);
  // The last four lines repeat the numbers the refused run gave for --nd, --eps, --vd and --area,
  // so the route by which they arrive is what differs.
  testing::WriteFile(dir.File("d.txt"), "0\r\n1E15\r\n10\r\n0.6\r\n1\r\n");
  r = RunTool({"--open", dir.File("d.txt"), "--end", "2", "--cv", dir.File("cv.txt")});
  // A shortened sweep counts as success: the reason goes to standard error, but the status stays 0
  // and the file is kept.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "容量を計算できない測定点があるため、そこで計算を打ち切りました\n");
  // This is the point near 0.5, 105 steps of 0.1 up from the default start of -10. Its trailing
  // digits carry the rounding error that builds up over the steps, so a sweep that computed each
  // voltage afresh from its index would print another text.
  EXPECT_NE(ReadFile(dir.File("cv.txt")).find("0.499999999999981 "), std::string::npos);
}

TEST(Cli, UsageErrorsExitTwo) {
  // In turn: an option with no value, an unknown option, a missing --area, and a language that is
  // not offered. Status 2 sets these apart from the status 1 of a run refused for its values.
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"--nd"},
                                             {"--bogus", "1"},
                                             {"--nd", "1", "--eps", "1", "--vd", "1"},
                                             {"--lang", "fr"}}) {
    Cli r = RunTool(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("使い方: tomvela-cli"), std::string::npos);
  }
  EXPECT_EQ(RunTool({"--help"}).status, 0);
  EXPECT_EQ(RunTool({"--version"}).out, "tomvela-cli " TOMVELA_VERSION "\n");
  // A value that looks like an option is still the value.
  EXPECT_EQ(RunTool(Sample({"--start", "-5", "--cv", "-"})).status, 0);
}

// The tests run under LANG=C (CMakeLists.txt): Japanese unless --lang says.
TEST(Cli, MessagesFollowTheLanguageOption) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Both spellings, "--lang en" and "--lang=en", are covered, and the first case gives no language
  // at all to pin the default.
  const Case cases[] = {
      {{"--nd", "x", "--eps", "1", "--vd", "1", "--area", "1", "--cv", "-"},
       "'x' は浮動小数点数ではありません.\n"},
      {{"--lang", "en", "--nd", "x", "--eps", "1", "--vd", "1", "--area", "1", "--cv", "-"},
       "'x' is not a valid floating point value.\n"},
      {{"--lang=en", "--open", "/nonexistent/d.txt", "--cv", "-"}, "Could not open the file.\n"},
      {{"--lang", "ja", "--open", "/nonexistent/d.txt", "--cv", "-"},
       "ファイルを開けませんでした。\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunTool(c.arguments).err, c.err) << c.arguments[1];

  // Usage errors, --lang anywhere on the line.
  Cli r = RunTool({"--nd", "1", "--lang", "en", "--bogus"});
  // --lang comes after --nd here and still decides the language of the error and of the usage text
  // below it.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "tomvela-cli: unknown option: --bogus");
  EXPECT_NE(r.err.find("\nusage: tomvela-cli --nd NUMBER"), std::string::npos);
  // Three parameters are missing, and the message names the first of them, --eps.
  r = RunTool({"--lang", "ja", "--nd", "1"});
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "tomvela-cli: --eps を指定して下さい");
}

TEST(Cli, HelpListsEveryOptionWithItsUnitDefaultAndExample) {
  const std::string en = RunTool({"--help", "--lang", "en"}).out;
  const std::string ja = RunTool({"--help"}).out;
  for (const char* option : {"--nd NUMBER",
                             "--eps NUMBER",
                             "--vd NUMBER",
                             "--area NUMBER",
                             "--start NUMBER",
                             "--end NUMBER",
                             "--step NUMBER",
                             "--cv FILE",
                             "--inv FILE",
                             "--cv-picture FILE",
                             "--inv-picture FILE",
                             "--open DATAFILE",
                             "--lang ja|en",
                             "-h, --help",
                             "--version",
                             "--analyze FILE...",
                             "--temperature NUMBER",
                             "--from NUMBER",
                             "--to NUMBER",
                             "--voltage-column NAME",
                             "--capacitance-column NAME",
                             "--capacitance-unit UNIT",
                             "--nc NUMBER",
                             "--profile FILE",
                             "--summary FILE",
                             "--json"}) {
    // The newline and two spaces before, and the newline after, make the option with its operand
    // stand alone on a line. A mention inside an example or the usage line does not count.
    EXPECT_NE(en.find(std::string("\n  ") + option + "\n"), std::string::npos) << option;
  }
  for (const char* detail :
       {"unit: cm^-3; example: --nd 1E15", "unit: V; default: -10; example: --start -5",
        "unit: V; default: 0.59; example: --end 0.5", "unit: V; default: 0.1; example: --step 0.01",
        "unit: mm^2; example: --area 1E-6", "unit: V; default: automatic; example: --from 0",
        "Si 11.7 (Eg 1.12 eV) Ge 16.2 (Eg 0.661 eV)"}) {
    EXPECT_NE(en.find(detail), std::string::npos) << detail;
  }
  EXPECT_NE(
      ja.find("\n  --start 数値\n      測定開始電圧\n      単位: V、既定値: -10、例: --start -5\n"),
      std::string::npos);
  // The symbol εs is the one non-ASCII text allowed in the English help, so its first occurrence
  // is cut out before the check. It must be there: erase throws when find returns npos. Where char
  // is signed, the bytes of any other UTF-8 character are negative and fail c > 0.
  std::string en_words = en;
  en_words.erase(en_words.find("εs"), std::string("εs").size());
  EXPECT_TRUE(std::all_of(en_words.begin(), en_words.end(), [](char c) { return c > 0; }))
      << "Japanese left in the English help";
}

TEST(Cli, PictureOptionsAreCheckedAsUsage) {
  // A decimal comma and a fraction of a pixel are errors of form, as is a resolution of 0. A
  // resolution of 5000 reads as a number but falls outside 10 to 4800, so it gets the message
  // about limits.
  struct Case {
    std::vector<std::string> options;
    std::string error;  // the first line of standard error
  } cases[] = {
      {{"--picture-size", "3x2"},
       "--picture-size takes WxHin or WxHpx, such as 3x2in or 900x600px"},
      {{"--picture-size", "3,5x2in"},
       "--picture-size takes WxHin or WxHpx, such as 3x2in or 900x600px"},
      {{"--picture-size", "900.5x600px"},
       "--picture-size takes WxHin or WxHpx, such as 3x2in or 900x600px"},
      {{"--picture-size", "100x2in"},
       "--picture-size and --dpi: each side of the picture must be 16 to 10000 pixels"},
      {{"--dpi", "0"}, "--dpi takes a number of pixels per inch, such as 300"},
      {{"--dpi", "5000"}, "--picture-size and --dpi: the resolution must be 10 to 4800 dpi"},
      {{"--picture-format", "jpg"}, "--picture-format takes bmp, png, svg, pdf or csv"},
  };
  // Taken by value because the language is appended to it; options[1] is still the rejected value.
  // No curve is requested, which alone would end with status 1, so status 2 shows that the picture
  // options are checked first.
  for (Case c : cases) {
    c.options.insert(c.options.end(), {"--lang", "en"});
    Cli r = RunTool(Sample(c.options));
    EXPECT_EQ(r.status, 2) << c.options[1];
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "tomvela-cli: " + c.error);
  }
}

// The plotted points come from the run, so a tool without charts writes them.
TEST(Cli, CsvOfThePlottedPointsNeedsNoCharts) {
  TempDir dir;
  Cli r = RunTool(Sample({"--inv-picture", dir.File("inv.csv"), "--end", "-9.85"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string csv = ReadFile(dir.File("inv.csv"));
  EXPECT_EQ(csv.substr(0, 25), "V [V],1/C^2 [1/uF^2]\n-10,");
  // The header and two points make three lines: from -10 in steps of 0.1 the sweep reaches -9.9,
  // and the next point, -9.8, lies past the end of -9.85.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);  // -10 and -9.9

  // Standard output has no extension to go by, so --picture-format chooses the format, and it is
  // accepted in capitals too.
  Cli to_stdout =
      RunTool(Sample({"--cv-picture", "-", "--picture-format", "CSV", "--end", "-9.85"}));
  EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out.substr(0, 13), "V [V],C [uF]\n");
  EXPECT_EQ(RunTool(Sample({"--cv-picture", "-"})).status, 1);  // a bitmap needs the charts
}

}  // namespace
}  // namespace tomvela::cli
