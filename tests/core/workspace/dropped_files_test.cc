// SPDX-License-Identifier: GPL-3.0-or-later
// Telling dropped files apart by their head: an empty log is ours, and what
// is not a regular file, or has no line end for a long way, is judged
// without waiting on it or reading it whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <string>

#include "../temp_dir.h"
#include "core/workspace/workspace.h"

namespace tomvela::analysis {
namespace {

using tomvela::testing::TempDir;
using tomvela::testing::WriteFile;

// Bytes this process has asked read() for so far (Linux's accounting).
long long BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

TEST(DroppedFilesTest, EmptyFileIsAnEmptyLogOfOurs) {
  TempDir dir;
  WriteFile(dir.File("empty.txt"), "");
  WriteFile(dir.File("numbers.txt"), "0.1\t2e-9\n");
  const DroppedFiles sorted = SortDroppedFiles({dir.File("numbers.txt"), dir.File("empty.txt")});
  EXPECT_EQ(sorted.data_file, dir.File("empty.txt"));
  EXPECT_EQ(sorted.measured, std::vector<std::string>{dir.File("numbers.txt")});
}

// Opening a FIFO for reading waits for a writer: the sorting must not.
TEST(DroppedFilesTest, FifoIsMeasuredDataWithoutWaitingForAWriter) {
  TempDir dir;
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto sorted = std::async(std::launch::async, [&] { return SortDroppedFiles({fifo}); });
  if (sorted.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "sorting waits on the FIFO";
    // A writer that comes and goes lets the waiting open and read end.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  const DroppedFiles result = sorted.get();
  EXPECT_FALSE(result.data_file);
  EXPECT_EQ(result.measured, std::vector<std::string>{fifo});
}

// A file with no line end: only its head is read, not its 64 MiB.
TEST(DroppedFilesTest, ReadsOnlyTheHeadOfAFileWithoutLineEnds) {
  TempDir dir;
  const std::string huge = dir.File("huge.bin");
  WriteFile(huge, "0");
  ASSERT_EQ(::truncate(huge.c_str(), 64 << 20), 0);  // sparse: no disk, no line end
  const long long before = BytesRead();
  ASSERT_GE(before, 0) << "no /proc/self/io";
  const DroppedFiles sorted = SortDroppedFiles({huge});
  EXPECT_LT(BytesRead() - before, 1 << 20);
  EXPECT_FALSE(sorted.data_file);
}

}  // namespace
}  // namespace tomvela::analysis
