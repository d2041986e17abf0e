// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/chart_picture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <fstream>
#include <iterator>
#include <string>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QWidget>
#include <gtest/gtest.h>

#include "chart/characteristic/characteristic_chart.h"
#include "chart/overlays/measured_overlay.h"
#include "../chart_test_support.h"
#include "core/errors/errors.h"

namespace tomvela {
namespace {

// Each test gets its own fixture object and so its own temporary folder, which goes away with its
// contents when dir_ is destroyed. Files that two tests save under the same name cannot meet.
class ChartPictureTest : public ::testing::Test {
 protected:
  // Only joins the name to the folder and creates nothing, so a name with a subfolder gives a path
  // whose parent does not exist. FailedSaveReportsTheFile relies on that.
  std::string PathOf(const char* name) const {
    return dir_.filePath(QString::fromUtf8(name)).toStdString();
  }
  QTemporaryDir dir_;
};

// Puts four bytes together, lowest first, whatever the byte order of the machine: 84 03 00 00 in
// hex gives 0x384, or 900. The cast to unsigned char matters where char is signed, since a byte
// such as 0x90 would otherwise widen to 0xFFFFFF90 and set every higher bit. The caller must make
// sure that offset + 4 bytes exist.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

// Binary mode keeps line-end translation away from picture bytes. A file that cannot be opened
// reads as an empty string, so the comparison in the caller fails rather than this function.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Checks the BMP header fields: the file size at offset 2, the width at 18 and the height at 22.
// The last one ends at byte 26, hence the length needed before anything is read. The failed ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectBmpOfChartSize(const std::string& bytes) {
  ASSERT_GE(bytes.size(), 26u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<std::size_t>(Int32At(bytes, 2)), bytes.size());
  EXPECT_EQ(Int32At(bytes, 18), kChartWidth);
  // A BMP stored top row first has a negative height, so only the magnitude counts.
  EXPECT_EQ(std::abs(Int32At(bytes, 22)), kChartHeight);
}

TEST_F(ChartPictureTest, AnyNameHoldsABitmapOfTheWholeChart) {
  CharacteristicChart chart(kCvChartSettings);
  testing::AddSampleCv(chart);
  const std::string expected = chart.RenderBmp();
  ExpectBmpOfChartSize(expected);
  // An unknown extension or none at all still gives the bitmap, byte for byte what RenderBmp
  // returned.
  for (const char* name : {"cv.bmp", "cv.jpg", "cv", "cv.emf"}) {
    SaveChartPicture(chart, PathOf(name));
    EXPECT_EQ(ReadFile(PathOf(name)), expected) << name;
  }
}

TEST_F(ChartPictureTest, ZoomedPictureShowsTheZoomAtFullSize) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  testing::AddSampleInverseSquare(chart);
  const std::string whole = chart.RenderBmp();
  // The left axis range comes first, then the bottom one.
  chart.Zoom(QCPRange(0, 5e8), QCPRange(-5, -2));
  const std::string zoomed = chart.RenderBmp();
  ExpectBmpOfChartSize(zoomed);
  // Both pictures have the same dimensions, so a difference must lie in what is drawn.
  EXPECT_NE(zoomed, whole);
}

TEST_F(ChartPictureTest, ClippedChartIsSavedWhole) {
  // The window covers part of the chart; the picture does not care.
  QWidget window;
  window.resize(120, 100);
  // The chart is a child of the window and must be declared after it. Being destroyed first, it
  // leaves the window's list of children; in the other order the window would delete an object on
  // the stack.
  CharacteristicChart clipped(kCvChartSettings, &window);
  CharacteristicChart whole(kCvChartSettings);
  window.show();
  whole.show();
  testing::AddSampleCv(clipped);
  testing::AddSampleCv(whole);
  EXPECT_EQ(clipped.RenderBmp(), whole.RenderBmp());
}

TEST_F(ChartPictureTest, FailedSaveReportsTheFile) {
  CharacteristicChart chart(kCvChartSettings);
  const std::string path = PathOf("missing/cv.bmp");
  try {
    SaveChartPicture(chart, path);
    FAIL() << "saved into a missing folder";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), "ファイル " + path + " を作成できません");
  }
}

// The columns holding pure red (the series line), as [first, last], and the
// red pixels of the column a quarter of the way along, where the sample C-V
// line is nearly flat: the line's width.
struct RedExtent {
  // Stays -1 when no column holds red.
  int first = -1;
  int last = -1;
  int width = 0;
};
RedExtent RedLineExtent(const QImage& image) {
  // Counts exact matches only, so pixels blended by antialiasing add nothing to the line's width.
  const auto red_in = [&image](int x) {
    return testing::CountPixels(image, QRect(x, 0, 1, image.height()), Qt::red);
  };
  RedExtent extent;
  for (int x = 0; x < image.width(); ++x) {
    if (red_in(x) == 0) continue;
    if (extent.first < 0) extent.first = x;
    extent.last = x;
  }
  // With first 10 and last 90 this looks at column 30. Without any red it asks for column -1,
  // which CountPixels clips to nothing, and the width is 0.
  extent.width = red_in(extent.first + (extent.last - extent.first) / 4);
  return extent;
}

TEST_F(ChartPictureTest, PngHasTheSizeAndResolutionAskedForWithScaledDrawing) {
  CharacteristicChart chart(kCvChartSettings);
  testing::AddSampleCv(chart);
  // The bitmap and the plot area are taken before any PNG is made, to be compared at the end with
  // what the chart gives afterwards.
  const std::string bmp = chart.RenderBmp();
  const QRect plot = chart.PlotRect();
  const auto png_of = [&chart](const RasterSize& size) {
    const std::string png = EncodePicture(chart, PictureFormat::kPng, size);
    // fromRawData does not copy, so png must live until the image is decoded, which fromData
    // finishes before it returns.
    return QImage::fromData(
        QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG");
  };

  const QImage image = png_of(RasterSizeFromInches(3, 2, 300));
  // 3 and 2 inches at 300 dots each. The scans below make sense only at this size, so a mismatch
  // ends the test.
  ASSERT_EQ(image.size(), QSize(900, 600));
  // PNG stores dots per metre: 300 / 0.0254 is 11811.02, kept as a whole number.
  EXPECT_EQ(image.dotsPerMeterX(), 11811);  // 300 dpi
  EXPECT_EQ(image.dotsPerMeterY(), 11811);
  // The same chart as at 96 dpi, 300/96 times larger, line width included.
  const RedExtent line = RedLineExtent(image);
  // 288 by 192 at 96 dpi is also 3 by 2 inches, so only the resolution differs between the two
  // pictures.
  const RedExtent screen_line = RedLineExtent(png_of({288, 192, 96}));
  EXPECT_NEAR(line.first, screen_line.first * 3.125, 4);
  EXPECT_NEAR(line.last, screen_line.last * 3.125, 4);
  EXPECT_EQ(screen_line.width, 1);
  // One pixel times 3.125, with the fraction left to rounding.
  EXPECT_GE(line.width, 3);

  // The chart on screen is laid out as before.
  EXPECT_EQ(chart.PlotRect(), plot);
  EXPECT_EQ(chart.RenderBmp(), bmp);
}

// The contents of an SVG document's <text> elements, in document order and
// run together: Qt writes a label as one element per run of one script
// ("1/C＾2[1/", "μ", "F＾2]").
QString SvgTexts(const std::string& svg, QString* error) {
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  QString texts;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
      texts += reader.readElementText();
    }
  }
  // Written only on failure, so a string the caller passes in empty stays empty for well-formed
  // XML. An error also makes atEnd true, which ends the loop on a broken document.
  if (reader.hasError()) *error = reader.errorString();
  return texts;
}

TEST_F(ChartPictureTest, SvgIsXmlWithTheTitlesAsText) {
  struct Case {
    const ChartSettings& settings;
    const char* texts[3];
  } cases[] = {
      {kCvChartSettings, {"ショットキー接合素子のC-V特性", "C[μF]", "V[V]"}},
      {kInverseSquareChartSettings, {"ショットキー接合素子の1/C^2-V特性", "1/C＾2[1/μF＾2]", "V[V]"}},
  };
  for (const Case& c : cases) {
    CharacteristicChart chart(c.settings);
    // Both charts get the C-V sample, since only the titles are looked at and not the values.
    testing::AddSampleCv(chart);
    QString error;
    const QString texts = SvgTexts(EncodePicture(chart, PictureFormat::kSvg), &error);
    EXPECT_EQ(error, QString());
    for (const char* text : c.texts) {
      EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
  }
}

// The <title> of an SVG document.
QString SvgTitle(const std::string& svg) {
  // Returns the first title element found, or an empty string when there is none or the XML breaks
  // off before it.
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"title")
      return reader.readElementText();
  }
  return {};
}

// The English titles are wider than a chart: each is shown whole, in lines
// that fit the space the title has, on screen and so in every picture, which
// draws the chart as it lays itself out; the SVG is titled in English too.
TEST_F(ChartPictureTest, EnglishTitlesAreShownWholeInLinesThatFit) {
  // The language is set before the charts are made and holds beyond this test, so it has to be put
  // back at the end for tests that expect Japanese titles.
  SetLanguage(Language::kEnglish);
  struct Case {
    const ChartSettings& settings;
    const char* title;
  } cases[] = {
      {kCvChartSettings, "C-V characteristic of the Schottky junction device"},
      {kInverseSquareChartSettings, "1/C^2-V characteristic of the Schottky junction device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CharacteristicChart chart(c.settings);
    testing::AddSampleCv(chart);
    // Lays the chart out, so that the title's text and rectangle read below belong to the same
    // layout.
    chart.replot();
    // The cast gives null if the top left cell holds some other kind of element, and the assertion
    // then stops the test before it is used.
    auto* title = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    const QStringList lines = title->text().split(u'\n');
    // Joining with single spaces must restore the title, which proves that lines break only at
    // spaces and lose no words.
    EXPECT_EQ(lines.join(u' '), QString::fromUtf8(c.title));
    const QFontMetrics metrics(title->font());
    // A boxed title needs 8 pixels of its width for the box, leaving less for the text.
    const int box_padding = c.settings.title_box ? 8 : 0;
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line) + box_padding, title->rect().width())
          << line.toStdString();
    }
    EXPECT_GE(title->rect().height(), metrics.height() * lines.size());

    const std::string svg = EncodePicture(chart, PictureFormat::kSvg);
    QString error;
    const QString texts = SvgTexts(svg, &error);
    // Looked up line by line because the text was split at its line breaks, while the document's
    // own title below is expected unbroken.
    for (const QString& line : lines) EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    EXPECT_EQ(SvgTitle(svg), QString::fromUtf8(c.title));
  }
  SetLanguage(Language::kJapanese);
}

// Japanese titles fit on one line, as they always did.
TEST_F(ChartPictureTest, JapaneseTitlesStayOneLine) {
  for (const ChartSettings* settings : {&kCvChartSettings, &kInverseSquareChartSettings}) {
    CharacteristicChart chart(*settings);
    chart.replot();
    auto* title = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    // A line break put into the title would make the two strings differ.
    EXPECT_EQ(title->text().toStdString(), settings->title);
    EXPECT_EQ(SvgTitle(EncodePicture(chart, PictureFormat::kSvg)).toStdString(), settings->title);
  }
}

TEST_F(ChartPictureTest, PdfIsOnePageWithItsFontsEmbedded) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  testing::AddSampleInverseSquare(chart);
  const std::string pdf = EncodePicture(chart, PictureFormat::kPdf);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  int pages = 0;
  // The search text is also the start of "/Type /Pages", the node of the page tree, so the
  // 12-character comparison leaves those matches out. A file with one tree node and one page gives
  // two matches and a count of 1.
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  EXPECT_EQ(pages, 1);
  // Also matches the longer keys FontFile2 and FontFile3, whichever kind of font is embedded.
  EXPECT_NE(pdf.find("/FontFile"), std::string::npos);  // the Japanese title's face
}

TEST_F(ChartPictureTest, SaveChoosesTheFormatByExtension) {
  CharacteristicChart chart(kCvChartSettings);
  struct Case {
    const char* name;
    // The first bytes of the file, enough to tell the formats apart.
    std::string start;
  } cases[] = {
      {"cv.PNG", "\x89PNG"}, {"cv.svg", "<?xml"}, {"cv.Pdf", "%PDF-"},
      {"cv.bmp", "BM"},       {"cv.tiff", "BM"},
  };
  for (const Case& c : cases) {
    // The mixed-case names show that case is ignored in the extension, and cv.tiff that an unknown
    // one falls back to the bitmap.
    SaveChartPicture(chart, PathOf(c.name), {320, 200, 96});
    EXPECT_EQ(ReadFile(PathOf(c.name)).substr(0, c.start.size()), c.start) << c.name;
  }
  // CSV is a member of PictureFormat but cannot be drawn, so asking for it throws.
  EXPECT_THROW(EncodePicture(chart, PictureFormat::kCsv), std::invalid_argument);
}

TEST_F(ChartPictureTest, AnyPlotIsEncodedByFormatItsBitmapAtItsSize) {
  QCustomPlot plot;
  plot.resize(400, 300);
  plot.xAxis->setLabel(QString::fromUtf8("W [μm]"));
  plot.addGraph()->setData({1, 2}, {1e16, 2e16});
  struct Case {
    PictureFormat format;
    std::string start;
  } cases[] = {
      {PictureFormat::kPng, "\x89PNG"},
      {PictureFormat::kSvg, "<?xml"},
      {PictureFormat::kPdf, "%PDF-"},
      {PictureFormat::kBmp, "BM"},
  };
  for (const Case& c : cases) {
    const std::string picture = EncodePlotPicture(plot, c.format, {320, 200, 96});
    EXPECT_EQ(picture.substr(0, c.start.size()), c.start) << c.start;
  }
  // With no size given the bitmap takes the widget's 400 by 300, while the PNG below takes the 320
  // by 200 asked for.
  const std::string bmp = EncodePlotPicture(plot, PictureFormat::kBmp);
  EXPECT_EQ(Int32At(bmp, 18), 400);
  EXPECT_EQ(std::abs(Int32At(bmp, 22)), 300);
  const std::string png = EncodePlotPicture(plot, PictureFormat::kPng, {320, 200, 96});
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(png)).size(), QSize(320, 200));
  QString error;
  EXPECT_TRUE(SvgTexts(EncodePlotPicture(plot, PictureFormat::kSvg), &error)
                  .contains(QString::fromUtf8("W [μm]")));
  EXPECT_EQ(error, QString());
  // The plot on screen keeps its size and layout.
  EXPECT_EQ(plot.size(), QSize(400, 300));

  EXPECT_THROW(EncodePlotPicture(plot, PictureFormat::kCsv), std::invalid_argument);
}

}  // namespace
}  // namespace tomvela
