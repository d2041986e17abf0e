// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/text.h"

namespace tomvela {
namespace {

struct Read {
  std::string nd;
  bool json = false;
  std::string lang;
  std::optional<Language> language;
};

constexpr OptionRule<Read> kRules[] = {
    {"--nd", &Read::nd}, {"--json", &Read::json}, {"--lang", &Read::lang}};

// What the loop makes of the arguments the table does not know, by the
// unknown hook's answer: "-x" is the unknown option throughout.
TEST(OptionLoop, UnknownArgumentsAreSkippedRefusedOrEndTheReading) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<UnknownAnswer> answer;  // none: no hook
    bool flag_values_ignored;
    std::string error;
    std::string nd;
    bool json;
    std::vector<std::string> asked;  // the arguments the hook was asked about
  };
  const Case cases[] = {
      {{"--json", "-x", "--nd", "1"}, {}, true, "不明なオプションです: -x", "", true, {}},
      {{"--json", "-x", "--nd", "1"},
       UnknownAnswer::kError,
       true,
       "不明なオプションです: -x",
       "",
       true,
       {"-x"}},
      {{"-x", "v", "--nd", "1"}, UnknownAnswer::kSkip, true, "", "1", false, {"-x", "v"}},
      // The value is passed over whatever it looks like.
      {{"-x", "--nd", "--json"}, UnknownAnswer::kSkipWithValue, true, "", "", true, {"-x"}},
      {{"--nd", "1", "-x"}, UnknownAnswer::kSkipWithValue, true, "", "1", false, {"-x"}},
      {{"--json", "-x", "--nd", "1"}, UnknownAnswer::kStop, true, "", "", true, {"-x"}},
      // A flag's "=value" is ignored, or makes the argument unknown.
      {{"--json=1"}, UnknownAnswer::kError, true, "", "", true, {}},
      {{"--json=1"},
       UnknownAnswer::kError,
       false,
       "不明なオプションです: --json=1",
       "",
       false,
       {"--json=1"}},
      {{"--nd=2"}, UnknownAnswer::kError, false, "", "2", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    std::vector<std::string> asked;
    OptionLoop<Read> loop{.rules = kRules, .flag_values_ignored = c.flag_values_ignored};
    if (c.answer) {
      loop.unknown = [&](const std::string& argument) {
        asked.push_back(argument);
        return *c.answer;
      };
    }
    Read read;
    EXPECT_EQ(loop.Read(c.arguments, read), c.error);
    EXPECT_EQ(read.nd, c.nd);
    EXPECT_EQ(read.json, c.json);
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace
}  // namespace tomvela
