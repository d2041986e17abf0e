// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart under a name: the format its extension picks, the size of a
// PNG, and the plotted points as CSV, checked against the junction's closed
// form and against the points the chart was given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/errors/errors.h"
#include "core/files/files.h"
#include "session_fixture.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Follows a chart from the file name the user gives to the bytes that reach disk. The pure helpers
// for format and raster size are checked on tables, then a session holding the sample run saves
// under queued answers, and last the CSV writer is fed hand-made points. The session cases share
// one fixture: its journal shows what was asked and drawn, and its charts hold the points a saved
// CSV must reproduce. BMP is the fallback for a name whose extension is missing or unknown.
TEST(PictureFormatTest, ExtensionPicksTheFormat) {
  struct Case {
    const char* path;
    PictureFormat expected;
  } cases[] = {
      {"cv.bmp", PictureFormat::kBmp},      {"cv.png", PictureFormat::kPng},
      {"/a/b/CV.PNG", PictureFormat::kPng}, {"cv.Svg", PictureFormat::kSvg},
      {"cv.pdf", PictureFormat::kPdf},      {"cv.csv", PictureFormat::kCsv},
      {"cv.tar.pdf", PictureFormat::kPdf},  {"cv.jpg", PictureFormat::kBmp},
      {"cv", PictureFormat::kBmp},          {"cv.", PictureFormat::kBmp},
      {"out.png/cv", PictureFormat::kBmp},  {".png", PictureFormat::kBmp},
      {"cv.pngx", PictureFormat::kBmp},     {"", PictureFormat::kBmp},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureFormatOf(c.path), c.expected) << c.path;
  EXPECT_EQ(PictureFormatNamed("CSV"), PictureFormat::kCsv);
  // Asked by bare name there is no fallback: "jpeg" gives nullopt, while the path cv.jpg above
  // still gives BMP.
  EXPECT_EQ(PictureFormatNamed("jpeg"), std::nullopt);
}

TEST(RasterSizeTest, InchesBecomeWholePixelsWithinLimits) {
  EXPECT_EQ(RasterSizeFromInches(3, 2, 300), (RasterSize{900, 600, 300}));
  EXPECT_EQ(RasterSizeFromInches(6.5, 4, 150), (RasterSize{975, 600, 150}));
  // 300 dots per inch / 0.0254 m = 11811.02, rounded to a whole number.
  EXPECT_EQ(DotsPerMetre(300), 11811);
  struct Case {
    RasterSize size;
    bool drawable;
  } cases[] = {
      {{900, 600, 300}, true},
      {{16, 10000, 10}, true},
      {{15, 600, 300}, false},
      {{900, 10001, 300}, false},
      {{900, 600, 9.9}, false},
      {{900, 600, 4801}, false},
      {RasterSizeFromInches(1e300, 2, 300), false},
  };
  // The rows sit on both sides of each limit: 16 and 10000 pixels pass, 15 and 10001 do not; 10
  // dpi passes, 9.9 and 4801 do not. The 1e300 inch row asks for 3e302 pixels, more than an
  // integer holds, and must still come out as a size that is refused.
  for (const Case& c : cases) {
    EXPECT_EQ(RasterSizeProblem(c.size).empty(), c.drawable)
        << c.size.width << "x" << c.size.height << " " << c.size.dpi;
  }
}

// C of the sample junction (Nd 1E15, es 10, Vd 0.6, S 1E-6 mm^2) at v, in uF.
double SampleCapacitanceMicrofarads(double v) {
  // To SI: 1E15 per cm^3 becomes 1e21 per m^3, and 1E-6 mm^2 becomes 1e-12 m^2.
  const double nd = 1e15 * 1e6, area = 1e-6 * 1e-6;
  // Holds only for v below 0.6; at 0.6 it divides by zero and above it the root is NaN. At -10 V
  // it gives about 2.59e-11 uF.
  return std::sqrt(8.854e-12 * 10 * 1.602e-19 * nd / (2 * (0.6 - v))) * area * 1e6;
}

// getline adds no empty line after a final newline, so "a\nb\n" gives two lines. A '\r' would stay
// in the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Row {
  double v;
  double value;
};

// Each number must end exactly at its delimiter, so a decimal comma, a unit or a third column is
// reported with the whole line.
Row ParseRow(const std::string& line) {
  char* end = nullptr;
  const double v = std::strtod(line.c_str(), &end);
  EXPECT_EQ(*end, ',') << line;
  const double value = std::strtod(end + 1, &end);
  EXPECT_EQ(*end, '\0') << line;
  return {v, value};
}

struct PlottedPointsTest : testing::SessionFixture {
  TempDir dir;
  void SetUp() override {
    session.RunSample(Input());
    // The sample run may leave entries of its own; without this the journal comparisons would see
    // them too.
    user.journal.clear();
  }
  // Suits only names the session writes itself, such as CSV. For other formats the fixture's
  // charts just note the path in the journal, and there is no file to read back.
  std::string SaveAs(Characteristic c, const std::string& name) {
    user.answers = {dir.File(name)};
    session.SavePictureAs(c);
    return ReadFile(dir.File(name));
  }
};

TEST_F(PlottedPointsTest, CsvHoldsThePlottedPointsInTheChartsUnits) {
  const std::string csv = SaveAs(Characteristic::Cv, "cv.CSV");
  EXPECT_EQ(user.journal, std::vector<std::string>{"save picture?"});  // not drawn by a chart
  const std::vector<std::string> lines = Lines(csv);
  ASSERT_EQ(lines.size(), 1 + charts.series[0].points.size());
  EXPECT_EQ(lines[0], "V [V],C [uF]");
  EXPECT_EQ(csv.back(), '\n');
  // Rows end in LF alone, unlike the logs, whose lines end in CR LF.
  EXPECT_EQ(csv.find('\r'), std::string::npos);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const Row row = ParseRow(lines[i]);
    // Exactly what the chart was given, and the closed form to rounding.
    EXPECT_EQ(std::make_pair(row.v, row.value), charts.series[0].points[i - 1]) << lines[i];
    // The tolerance scales with the value: a fixed 1e-12 would let through an error of about 4% at
    // 2.59e-11 uF.
    EXPECT_NEAR(row.value, SampleCapacitanceMicrofarads(row.v), 1e-12 * row.value) << lines[i];
  }
  // The comma is part of the comparison, so "-10.0" or a longer run of digits would fail.
  EXPECT_EQ(lines[1].substr(0, 4), "-10,");
  EXPECT_EQ(lines[2].substr(0, 5), "-9.9,");  // the shortest text of the running sum

  const std::vector<std::string> inverse = Lines(SaveAs(Characteristic::InvCapSquared, "i.csv"));
  EXPECT_EQ(inverse[0], "V [V],1/C^2 [1/uF^2]");
  const Row first = ParseRow(inverse[1]);
  EXPECT_NEAR(first.value, 1 / std::pow(SampleCapacitanceMicrofarads(-10), 2), 1e-12 * first.value);
}

TEST_F(PlottedPointsTest, EmptyChartGivesTheHeaderAndOtherNamesGoToTheCharts) {
  session.Clear();
  EXPECT_EQ(SaveAs(Characteristic::InvCapSquared, "inv.csv"), "V [V],1/C^2 [1/uF^2]\n");
  user.answers = {"/p/cv.png", "/p/cv.pdf"};
  session.SaveBothPicturesAs();
  // The order matters: the first picture is saved before the second name is asked for.
  EXPECT_EQ(user.journal,
            (std::vector<std::string>{"save picture?", "save picture?", "picture 0 /p/cv.png",
                                      "save picture?", "picture 1 /p/cv.pdf"}));
}

TEST_F(PlottedPointsTest, FailedCsvSaveGivesTheSaveError) {
  const std::string path = dir.File("none/cv.csv");
  user.answers = {path};
  try {
    session.SavePictureAs(Characteristic::Cv);
    // FAIL() records the failure and returns from the test, so it does not pass through the catch
    // below.
    FAIL() << "saved into a missing folder";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "ファイル " + path + " を作成できません");
  }
  // The name is kept even though nothing was written under it.
  EXPECT_EQ(session.PictureFileName(), path);
}

TEST(PlottedPointsCsvTest, ValuesTooLargeForTheUnitAreClippedAsPlotted) {
  // 1e303 F is 1e309 uF, beyond a double, so the largest double is written; 0.5 F becomes 500000.
  EXPECT_EQ(PlottedPointsCsv(Characteristic::Cv, {{0.5, 1e303}, {0.25, 0.5}}),
            "V [V],C [uF]\n0.5,1.7976931348623157e+308\n0.25,500000\n");
}

// A measured curve drawn mirrored (V -> -V) holds -0 where it was measured at 0 V.
TEST(PlottedPointsCsvTest, ZeroIsWrittenWithoutASign) {
  const std::vector<DrawnSeries> drawn{{"a.txt sweep 1", {{-0.0, 3}, {-0.5, -0.0}}}};
  // Model points are in farads and get scaled, 2e-6 to 2; drawn series are already in the chart's
  // unit, so 3 stays 3. The series column appears only because a drawn series is passed.
  EXPECT_EQ(PlottedPointsCsv(Characteristic::Cv, {{-0.0, 2e-6}}, drawn),
            "V [V],C [uF],series\n0,2,model\n0,3,a.txt sweep 1\n-0.5,0,a.txt sweep 1\n");
}

// Names come from measured files, which may be named anything.
TEST(PlottedPointsCsvTest, DrawnSeriesFollowTheModelEachNameOneSafeField) {
  struct Case {
    const char* name;
    std::string field;
  };
  // The apostrophe goes in front of the name before quoting, so it ends up inside the quotes: =a,b
  // becomes "'=a,b". A leading tab needs the apostrophe but no quotes, a leading CR needs both.
  const Case cases[] = {
      {"a.txt sweep 1", "a.txt sweep 1"},
      {"a,b.txt sweep 1", "\"a,b.txt sweep 1\""},
      {"say \"hi\".txt", "\"say \"\"hi\"\".txt\""},
      {"two\nlines", "\"two\nlines\""},
      {"=cmd.txt", "'=cmd.txt"},
      {"+1.txt", "'+1.txt"},
      {"-x.txt", "'-x.txt"},
      {"@sum.txt", "'@sum.txt"},
      {"\tx.txt", "'\tx.txt"},
      {"\rx.txt", "\"'\rx.txt\""},
      {"=a,b", "\"'=a,b\""},
  };
  for (const Case& c : cases) {
    // The infinite point at 0 V must leave no row, while the point after it is still written.
    const std::vector<DrawnSeries> drawn{{c.name, {{-1, 3}, {0, INFINITY}, {0.5, 4}}}};
    EXPECT_EQ(PlottedPointsCsv(Characteristic::Cv, {{-1, 2e-6}}, drawn),
              "V [V],C [uF],series\n-1,2,model\n-1,3," + c.field + "\n0.5,4," + c.field + "\n")
        << c.name;
  }
}

TEST(PlottedPointsCsvTest, LongTextArrivesWholeInPiecesOfAboutAMegabyte) {
  const std::vector<LogPoint> points(300'000, LogPoint{0.5, 0.5e-6});  // "0.5,0.5\n"
  std::vector<std::size_t> pieces;
  std::string text;
  WritePlottedPointsCsv(Characteristic::Cv, points, [&](std::string_view bytes) {
    pieces.push_back(bytes.size());
    text += bytes;
  });
  std::string expected = "V [V],C [uF]\n";
  for (std::size_t i = 0; i < points.size(); ++i) expected += "0.5,0.5\n";
  EXPECT_EQ(text, expected);
  // 300,000 rows of 8 bytes and a 13 byte header make 2,400,013 bytes: two full pieces and a
  // remainder.
  EXPECT_EQ(pieces.size(), 3u);
}

}  // namespace
}  // namespace tomvela
