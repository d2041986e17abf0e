// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli's chart pictures and the analysis figure, drawn offscreen.
#include "cli/cli_pictures.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "../core/temp_dir.h"
#include "cli/cli_run.h"

namespace tomvela::cli {
namespace {

using testing::ReadFile;
using testing::TempDir;

std::uint32_t Le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

TEST(CliPictures, WritesBitmapsWhateverTheExtensionAndReportsFailures) {
  TempDir dir;
  const std::string missing = dir.File("none/inv.bmp");
  std::ostringstream out, err;
  const int status = RunCli({"--nd", "1E15", "--eps", "10", "--vd", "0.6", "--area", "1E-6",
                             "--cv-picture", dir.File("cv.jpg"), "--inv-picture", missing},
                            out, err, MakeOffscreenCharts);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.str(), "ファイル " + missing + " を作成できません.\n");

  const std::string bmp = ReadFile(dir.File("cv.jpg"));
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 18), 297u);  // width
  EXPECT_EQ(Le32(bmp, 22), 250u);  // height
}

std::uint32_t Be32(const std::string& b, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(b[at + i]);
  return value;
}

TEST(CliPictures, FormatFollowsTheExtensionOrTheOptionOnStandardOutput) {
  TempDir dir;
  const std::vector<std::string> sample = {"--nd", "1E15", "--eps",  "10",
                                           "--vd", "0.6",  "--area", "1E-6"};
  struct Case {
    std::string cv, inv;
    std::vector<std::string> more;
    std::string cv_start, inv_start;
  } cases[] = {
      {"cv.png", "inv.SVG", {"--picture-size", "3x2in", "--dpi", "300"}, "\x89PNG", "<?xml"},
      {"cv.pdf", "inv.csv", {}, "%PDF-", "V [V],1/C^2 [1/uF^2]\n-10,"},
      {"cv", "-", {"--picture-format", "png", "--picture-size", "320x200px"}, "BM", "\x89PNG"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = sample;
    const std::string inv = c.inv == "-" ? c.inv : dir.File(c.inv);
    for (const std::string& a :
         {std::string("--cv-picture"), dir.File(c.cv), std::string("--inv-picture"), inv}) {
      arguments.push_back(a);
    }
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(arguments, out, err, MakeOffscreenCharts), 0) << err.str();
    const std::string inv_bytes = c.inv == "-" ? out.str() : ReadFile(inv);
    EXPECT_EQ(ReadFile(dir.File(c.cv)).substr(0, c.cv_start.size()), c.cv_start) << c.cv;
    EXPECT_EQ(inv_bytes.substr(0, c.inv_start.size()), c.inv_start) << c.inv;
  }
  // The PNG's header: 900 x 600 pixels (IHDR), 11811 pixels a metre (pHYs).
  const std::string png = ReadFile(dir.File("cv.png"));
  EXPECT_EQ(Be32(png, 16), 900u);
  EXPECT_EQ(Be32(png, 20), 600u);
  const std::size_t phys = png.find("pHYs");
  ASSERT_NE(phys, std::string::npos);
  EXPECT_EQ(Be32(png, phys + 4), 11811u);
}

}  // namespace
}  // namespace tomvela::cli

// --analyze --plot: the figure as PNG, SVG and PDF, drawn with no display.
namespace tomvela::cli {
namespace {

// The text of every element of an SVG that parses as XML; empty when it does not.
std::vector<std::string> SvgTexts(const std::string& svg, std::string& view_box) {
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  std::vector<std::string> texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QStringLiteral("svg")) {
      view_box = xml.attributes().value("viewBox").toString().toStdString();
    }
    if (xml.isCharacters() && !xml.isWhitespace())
      texts.push_back(xml.text().toString().toStdString());
  }
  if (xml.hasError()) return {};
  return texts;
}

std::size_t PdfPages(const std::string& pdf) {
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  return pages;
}

TEST(AnalysisFigurePictures, PngSvgAndPdfOfTheAnalysisAndItsSeries) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  TempDir dir;
  const std::string data = TOMVELA_TEST_DATA "/measured/";
  const std::vector<std::string> analysis = {"--analyze", data + "cigs-303K.txt",
                                             data + "cigs-213K.txt", "--eps", "10"};
  struct Case {
    std::string name;
    std::vector<std::string> more;
  } cases[] = {
      {"fig.png", {"--picture-size", "900x600px", "--dpi", "150"}},
      {"fig.svg", {"--series", "temperature", "--picture-size", "3x2in"}},
      {"fig.pdf", {"--series", "frequency", "--picture-size", "4x3in", "--dpi", "100"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = analysis;
    arguments.insert(arguments.end(), {"--plot", dir.File(c.name)});
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(arguments, out, err, nullptr, DrawAnalysisFigure), 0) << err.str();
    EXPECT_NE(out.str().find("cigs-213K.txt"), std::string::npos) << "the report still printed";
  }
  // PNG: 900 x 600 pixels (IHDR), 150 dpi = 5906 pixels a metre (pHYs).
  const std::string png = ReadFile(dir.File("fig.png"));
  ASSERT_EQ(png.substr(0, 4), "\x89PNG");
  EXPECT_EQ(Be32(png, 16), 900u);
  EXPECT_EQ(Be32(png, 20), 600u);
  const std::size_t phys = png.find("pHYs");
  ASSERT_NE(phys, std::string::npos);
  EXPECT_EQ(Be32(png, phys + 4), 5906u);
  EXPECT_EQ(Be32(png, phys + 8), 5906u);
  // SVG: 3 x 2 inches at 96 per inch, the axis labels as text, the series' too.
  std::string view_box;
  const std::vector<std::string> texts = SvgTexts(ReadFile(dir.File("fig.svg")), view_box);
  EXPECT_EQ(view_box, "0 0 288 192");
  // The units in superscripts and µ, the curves named "file, T" in their
  // legend. A glyph the face lacks (µ, ⁻) comes from another face, in a text
  // element of its own: the texts are searched joined.
  std::string joined;
  for (const std::string& text : texts) joined += text;
  for (const char* label : {"V [V]", "1/C\u00b2 [\u00b5F\u207b\u00b2]", "W [\u00b5m]",
                            "N [cm\u207b\u00b3]", "T [K]", "Vbi [V]", "cigs-303K.txt, 303 K",
                            "cigs-213K.txt, 213 K"}) {
    EXPECT_NE(joined.find(label), std::string::npos) << label;
  }
  // PDF: one page of 4 x 3 inches (288 x 216 points).
  const std::string pdf = ReadFile(dir.File("fig.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(PdfPages(pdf), 1u);
  EXPECT_NE(pdf.find("/MediaBox [0 0 288.000000 216.000000]"), std::string::npos);
}

// C-V and C-f files in one run: the one picture holds the C-V figure and,
// under it, the admittance plots (the C-f plot naming its temperatures); a
// Vbi(T) line over extrapolated rows says so on the picture.
TEST(AnalysisFigurePictures, CvAndCfFilesShareOnePicture) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  TempDir dir;
  const std::string data = TOMVELA_TEST_DATA "/measured/";
  std::vector<std::string> arguments = {"--analyze", data + "cigs-153K.txt",
                                        data + "cigs-213K.txt", data + "cigs-303K.txt", "--eps", "10",
                                        "--vbi-line", "all", "--admittance"};
  for (int kelvin : {123, 143, 163, 183}) {
    arguments.push_back(data + "cigs-cf-" + std::to_string(kelvin) + "K.txt");
  }
  arguments.insert(arguments.end(),
                   {"--rs", "auto", "--plot", dir.File("both.svg"), "--picture-size", "6x6in"});
  std::ostringstream out, err;
  ASSERT_EQ(RunCli(arguments, out, err, nullptr, DrawAnalysisFigure), 0) << err.str();
  std::string view_box;
  const std::vector<std::string> texts = SvgTexts(ReadFile(dir.File("both.svg")), view_box);
  EXPECT_EQ(view_box, "0 0 576 576") << "one picture of the size asked for";
  std::string joined;  // a glyph from a fallback face is a text of its own
  for (const std::string& text : texts) joined += text;
  for (const char* label : {"1/C\u00b2 [\u00b5F\u207b\u00b2]", "N [cm\u207b\u00b3]", "T [K]",
                            "Vbi [V]", "f [Hz]", "C [nF]", "\u2212dC/d ln f [nF]",
                            "1/kT [eV\u207b\u00b9]", "123 K", "183.1 K",
                            "Vbi line over extrapolated rows"}) {
    EXPECT_NE(joined.find(label), std::string::npos) << label;
  }
}

// A tool built without the charts refuses --plot, and writes nothing.
TEST(AnalysisFigurePictures, WithoutTheChartsThePlotIsRefused) {
  TempDir dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunCli({"--analyze", TOMVELA_TEST_DATA "/measured/cigs-303K.txt", "--eps", "10",
                    "--plot", dir.File("fig.png")},
                   out, err, nullptr),
            1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("fig.png")));
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tomvela::cli
