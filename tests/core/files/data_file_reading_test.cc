// SPDX-License-Identifier: GPL-3.0-or-later
// How a data file's head is read: a piece at a time, stopping once the five
// reads are decided, numbers of any length in fixed memory, and only regular
// files, without waiting on a FIFO.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "core/files/files.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using P = std::array<double, 4>;

TEST(DataFileHeadReader, WantsMoreOnlyUntilTheFiveReadsAreDecided) {
  struct Case {
    std::string text;
    bool wants_more;
  } cases[] = {
      {"0\n1\n2\n3\n4\n", false},
      {"0\n1\n2\n3\n4", true},     // "4" could go on
      {"0\n1\n2\n3\n4e", true},    // so could "4e"
      {"0\n1\n2\n3\n4e-", true},
      {"0\n1\n2\n3\n4e-x", false},
      {"0\n1\n2\n", true},
      {"0\n1\nx", false},          // a failed read decides the rest
      {"x", false},
      {"0\n   ", true},
      {"", true},
  };
  for (const Case& c : cases) {
    DataFileHeadReader reader;
    EXPECT_EQ(reader.Take(c.text), c.wants_more) << c.text;
  }
}

TEST(DataFileHeadReader, ReadsNumbersOfAMillionDigits) {
  const std::string million_zeros(1'000'000, '0');
  const std::string million_nines(1'000'000, '9');
  struct Case {
    std::string number;
    std::optional<double> read;  // nullopt: the read fails
  } cases[] = {
      {"1" + million_zeros + "E-1000000", 1.0},
      {"0." + million_zeros + "125E1000000", 0.125},
      {std::string(1'000'000, '3') + "E-1000000", 1.0 / 3.0},
      // Exactly halfway between two doubles: ties to even. A nonzero digit a
      // million places on is beyond half, so it rounds up.
      {"9007199254740993" + million_zeros + "E-1000000", 9007199254740992.0},
      {"9007199254740993" + million_zeros + "1E-1000001", 9007199254740994.0},
      {"2E-" + million_zeros + "5", 2e-5},
      {"1E-" + million_nines, 0.0},
      {"1E" + million_nines, std::nullopt},
      {"1" + million_zeros, std::nullopt},
  };
  for (const Case& c : cases) {
    const DataFileHead head = ParseDataFileHead("0\n5\n" + c.number + "\n7\n");
    ASSERT_TRUE(head.parameters) << c.number.substr(0, 40);
    const P expected = c.read ? P{5, *c.read, 7, 7} : P{5, 5, 5, 5};
    EXPECT_EQ(*head.parameters, expected) << c.number.substr(0, 40);
  }
}

TEST(ReadDataFileHead, RefusesWhatIsNotARegularFileWithoutWaiting) {
  testing::TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto read = std::async(std::launch::async, [&] { return ReadDataFileHead(fifo); });
  if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the blocked open go by opening the other end.
    close(open(fifo.c_str(), O_WRONLY));
    FAIL() << "opening a FIFO without a writer waited";
  }
  EXPECT_FALSE(read.get());
  EXPECT_FALSE(ReadDataFileHead("/dev/zero"));
  EXPECT_FALSE(ReadDataFileHead(dir.path().string()));
}

}  // namespace
}  // namespace tomvela
