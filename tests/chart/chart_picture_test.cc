/*
 * Checks that a chart is rendered and saved as a bitmap of its full size. Each test builds a
 * chart, usually feeds it sample points, and compares the bytes from RenderBmp with a saved file,
 * with another rendering or with the BMP header fields. Saved files go into a temporary folder
 * owned by the fixture, and a save that cannot create its file must throw an Error naming the
 * path.
 */
#include "chart/chart_picture.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "chart/characteristic_chart.h"
#include "chart_test_support.h"
#include "core/error.h"

namespace tomvela {
namespace {

class ChartPictureTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const {
    return dir_.filePath(QString::fromUtf8(name)).toStdString();
  }
  QTemporaryDir dir_;
};

// Reads a little-endian value: 2C 01 00 00 in hex is 0x12C, or 300. The bytes go through unsigned
// char so that those above 0x7F are not sign-extended over the higher bits.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void ExpectBmpOfChartSize(const std::string& bytes) {
  // The height field takes bytes 22 to 25, so 26 bytes must be there before the reads below.
  ASSERT_GE(bytes.size(), 26u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<std::size_t>(Int32At(bytes, 2)), bytes.size());
  EXPECT_EQ(Int32At(bytes, 18), kChartWidth);
  EXPECT_EQ(std::abs(Int32At(bytes, 22)), kChartHeight);
}

TEST_F(ChartPictureTest, AnyNameHoldsABitmapOfTheWholeChart) {
  CharacteristicChart chart(kCvChartSettings);
  testing::AddSampleCv(chart);
  const std::string expected = chart.RenderBmp();
  ExpectBmpOfChartSize(expected);
  for (const char* name : {"cv.bmp", "cv.jpg", "cv", "cv.emf"}) {
    SaveChartPicture(chart, PathOf(name));
    EXPECT_EQ(ReadFile(PathOf(name)), expected) << name;
  }
}

TEST_F(ChartPictureTest, ZoomedPictureShowsTheZoomAtFullSize) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  testing::AddSampleInverseSquare(chart);
  const std::string whole = chart.RenderBmp();
  chart.Zoom(QCPRange(0, 5e8), QCPRange(-5, -2));
  const std::string zoomed = chart.RenderBmp();
  ExpectBmpOfChartSize(zoomed);
  EXPECT_NE(zoomed, whole);
}

TEST_F(ChartPictureTest, ClippedChartIsSavedWhole) {
  // The window covers part of the chart; the picture does not care.
  QWidget window;
  window.resize(120, 100);
  // Declared after its parent so that it is destroyed first; the window would otherwise delete a
  // stack object.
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

}  // namespace
}  // namespace tomvela
