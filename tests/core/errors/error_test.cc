// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/errors/errors.h"

namespace tomvela {
namespace {

// ErrorBoxText goes by the last character: '5' (0x35) lies above '.' (0x2E) and gains a full stop,
// while '.', ')' (0x29), '!' (0x21) and an empty text stay unchanged.
TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'abc' は浮動小数点数ではありません", "'abc' は浮動小数点数ではありません."},
      {"ストリームへの書き込みエラー", "ストリームへの書き込みエラー."},
      {"ends in a digit 5", "ends in a digit 5."},
      {"done.", "done."},
      {"(x)", "(x)"},
      {"wow!", "wow!"},
      {"a-", "a-"},  // '-' is below '.'
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown);
}

}  // namespace
}  // namespace tomvela
