// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "core/platform/platform.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Opens real paths in a temporary folder and checks how the open sorts them, then reads a
// seven-byte file back in pieces through a callback. The descriptor that OpenRegularFile returns
// is what ReadInPieces reads from, so the second test relies on the kNone case of the first.
TEST(OpenRegularFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  TempDir dir;
  WriteFile(dir.File("a.txt"), "abcdefg");
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);  // no writer: opening must not wait
  struct Case {
    std::string path;
    RegularFile::Fault fault;
    int error;
  };
  const Case cases[] = {
      {dir.File("a.txt"), RegularFile::Fault::kNone, 0},
      {dir.File("missing"), RegularFile::Fault::kOpen, ENOENT},
      {dir.File("a.txt/b"), RegularFile::Fault::kOpen, ENOTDIR},
      {dir.File(""), RegularFile::Fault::kFolder, 0},
      {dir.File("fifo"), RegularFile::Fault::kNotRegular, 0},
      {"/dev/null", RegularFile::Fault::kNotRegular, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const RegularFile file = OpenRegularFile(c.path);
    EXPECT_EQ(file.fault, c.fault);
    EXPECT_EQ(file.error, c.error);
    // A refused path must not hand out a descriptor. The error is an errno value when the open
    // itself failed, and 0 when only the kind of file was refused.
    EXPECT_EQ(file.fd.valid(), c.fault == RegularFile::Fault::kNone);
  }
  EXPECT_EQ(OpenRegularFile(dir.File("a.txt")).size, 7u);
}

// Pieces smaller than the file: every byte arrives once, in order, and a
// false from take stops the reading.
TEST(ReadInPieces, HandsEveryPieceOnUntilToldToStop) {
  TempDir dir;
  WriteFile(dir.File("a.txt"), "abcdefg");
  const RegularFile file = OpenRegularFile(dir.File("a.txt"));
  std::string all;
  int pieces = 0;
  // Seven bytes at no more than three a time arrive as 3 + 3 + 1, so the last piece is short; 0
  // means the reading met no error.
  EXPECT_EQ(ReadInPieces(file.fd.get(), 3,
                         [&](std::string_view piece) {
                           all += piece;
                           ++pieces;
                           return true;
                         }),
            0);
  EXPECT_EQ(all, "abcdefg");
  EXPECT_EQ(pieces, 3);

  // A fresh descriptor starts at the first byte, whatever the reading above did to its own offset.
  const RegularFile again = OpenRegularFile(dir.File("a.txt"));
  std::string first;
  ReadInPieces(again.fd.get(), 3, [&](std::string_view piece) {
    first += piece;
    return false;
  });
  EXPECT_EQ(first, "abc");
}

}  // namespace
}  // namespace tomvela
