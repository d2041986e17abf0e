// SPDX-License-Identifier: GPL-3.0-or-later
// Logs as data files, byte for byte, and reading their heads back.
#include <gtest/gtest.h>

#include <cmath>

#include "core/files/files.h"
#include "session_fixture.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using testing::ReadFile;
using testing::TempDir;

using SampleRun = testing::SessionFixture;

TEST_F(SampleRun, MatchesTheGoldenFilesByteForByte) {
  session.RunSample(Input());
  EXPECT_EQ(CvText(), ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));
  EXPECT_EQ(InvText(), ReadFile(TOMVELA_TEST_DATA "/sample_inv.txt"));
}

TEST(CharacteristicLog, HeaderIsShiftJisWithCrLf) {
  CharacteristicLog log;
  EXPECT_EQ(log.Text(), "");
  log.WriteHeader(Characteristic::InvCapSquared, {1e15, 10, 0.6, 1e-6});
  const std::string text = log.Text();
  const std::string expected_head = "1\r\n1E15\r\n10\r\n0.6\r\n1E-6\r\n";
  EXPECT_EQ(text.substr(0, expected_head.size()), expected_head);
  // The legend lines' Shift-JIS lengths, each followed by CR LF.
  const std::size_t lengths[] = {40, 24, 21, 30, 14, 16};
  std::size_t at = expected_head.size();
  for (std::size_t length : lengths) {
    EXPECT_EQ(text.substr(at + length, 2), "\r\n");
    at += length + 2;
  }
  EXPECT_EQ(at, text.size());
  EXPECT_NE(text.find("\x81\x41"), std::string::npos);  // the ideographic comma
  EXPECT_NE(text.find("\x83\xC3"), std::string::npos);  // epsilon
  log.WritePoint(-1.8790524691780774e-14, 1);
  EXPECT_EQ(log.Line(11), "-1.87905246917808E-14                1");
}

TEST(ReadDataFileHead, TakesNumbersAsAStreamExtractionDoes) {
  using P = std::array<double, 4>;
  struct Case {
    std::string text;
    std::optional<P> expected;
  } cases[] = {
      {"0\r\n1E15\r\n10\r\n0.6\r\n1E-6\r\nlegend", P{1e15, 10, 0.6, 1e-6}},
      {"  1\t\n+2e3 -3.5 .5e1 7.", P{2000, -3.5, 5, 7}},
      {"0\r\n1E15\r\n", P{1e15, 1e15, 1e15, 1e15}},           // the last value sticks
      {"0\r\n1E15\r\n10\r\nx\r\n2\r\n", P{1e15, 10, 10, 10}},  // so does the fail state
      {"0\r\n1,5\r\n2\r\n3\r\n4\r\n", P{1, 1, 1, 1}},          // a decimal comma
      {"0\n1e\n2\n3\n4\n", P{1, 1, 1, 1}},                     // "1" then "e" fails
      {"0\n1e+5x\n", P{1e5, 1e5, 1e5, 1e5}},
      {"0\n2\n1e999\n3\n4\n", P{2, 2, 2, 2}},                  // beyond a double: no number
      {"0\n1e-999\n1\n1\n1\n", P{0, 1, 1, 1}},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"abc\n1\n2\n3\n4\n", std::nullopt},
      {"0\n.\n1\n", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDataFileHead(c.text).parameters, c.expected) << c.text;
    // A byte at a time, as the worst cut between two reads of the file.
    DataFileHeadReader reader;
    for (char byte : c.text) reader.Take(std::string_view(&byte, 1));
    EXPECT_EQ(reader.Finish().parameters, c.expected) << "a byte at a time: " << c.text;
  }
}

TEST(ReadDataFileHead, ReadsPastALongRunOfBlanks) {
  TempDir dir;
  const std::string file = dir.File("blank.txt");
  // The second number inside the fourth piece of 64 KiB, then across the
  // end of the first.
  for (std::size_t blanks : {std::size_t{200000}, std::size_t{65533}}) {
    std::string text = "0";
    text.append(blanks, ' ').append("1.25\n2\n3\n4\n");
    testing::WriteFile(file, text);
    auto head = ReadDataFileHead(file);
    ASSERT_TRUE(head && head->parameters) << blanks;
    EXPECT_EQ(*head->parameters, (std::array<double, 4>{1.25, 2, 3, 4})) << blanks;
  }
  EXPECT_FALSE(ReadDataFileHead(dir.File("missing.txt")));
}

}  // namespace
}  // namespace tomvela
