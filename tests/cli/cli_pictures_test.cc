// tomvela-cli's chart pictures, drawn offscreen.
#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace tomvela::cli
