// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli's chart pictures, drawn offscreen.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

#include "cli/cli_pictures.h"
#include "cli/cli_run.h"
#include "../core/temp_dir.h"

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
  const int status =
      RunCli({"--nd", "1E15", "--eps", "10", "--vd", "0.6", "--area", "1E-6", "--cv-picture",
              dir.File("cv.jpg"), "--inv-picture", missing},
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
  const std::vector<std::string> sample = {"--nd", "1E15", "--eps", "10", "--vd", "0.6",
                                           "--area", "1E-6"};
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
    for (const std::string& a : {std::string("--cv-picture"), dir.File(c.cv),
                                 std::string("--inv-picture"), inv}) {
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
