// SPDX-License-Identifier: GPL-3.0-or-later
// The manuals name every code the reports can write, and every note with its
// English text, so that a script can go by them.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/language/language.h"
#include "core/report/report_codes.h"

namespace tomvela::analysis {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs of white space as one blank, so that a text may break across lines.
std::string OneLine(std::string text) {
  return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// The man page's text as a reader sees it: its escapes for the characters the
// notes use written as those characters, its font requests dropped.
std::string ManText(std::string text) {
  const std::pair<const char*, const char*> escapes[] = {
      {R"(\-)", "-"},  {R"(\(+-)", "±"}, {R"(\(*p)", "π"}, {R"(\(de)", "°"},
      {R"(\(sr)", "√"}, {R"(\(ha)", "^"}, {R"(\(aq)", "'"}, {R"(\&)", ""}};
  for (const auto& [escape, shown] : escapes)
    for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
      text.replace(at, std::string_view(escape).size(), shown);
  return OneLine(std::regex_replace(text, std::regex(R"(\n\.(B|BR|RB|I|TP|RS|RE)\b ?)"), "\n"));
}

class ReportCodes : public testing::Test {
 protected:
  void TearDown() override { SetLanguage(Language::kJapanese); }
};

TEST_F(ReportCodes, ManualsListEveryCode) {
  const std::string readme = OneLine(FileText(TOMVELA_TEST_DATA "/../../README.md"));
  const std::string man = ManText(FileText(TOMVELA_PACKAGING_DIR "/tomvela-cli.1.in"));
  ASSERT_FALSE(readme.empty());
  ASSERT_FALSE(man.empty());
  std::vector<std::string_view> codes = WarningCodes();
  for (const auto& more : {FailureCodes(), ReasonCodes()})
    codes.insert(codes.end(), more.begin(), more.end());
  EXPECT_GE(codes.size(), 30u);
  for (const std::string_view code : codes) {
    const std::regex word("(^|[^a-z_])" + std::string(code) + "($|[^a-z_])");
    EXPECT_NE(readme.find("`" + std::string(code) + "`"), std::string::npos) << code;
    EXPECT_TRUE(std::regex_search(man, word)) << code;
  }
  SetLanguage(Language::kEnglish);
  for (const std::string_view note : NoteTexts()) {
    const std::string english(Translate(note));
    EXPECT_NE(english, note);
    EXPECT_NE(readme.find(english), std::string::npos) << english;
    EXPECT_NE(man.find(english), std::string::npos) << english;
  }
}

}  // namespace
}  // namespace tomvela::analysis
