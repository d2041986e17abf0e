// SPDX-License-Identifier: GPL-3.0-or-later
// --json under --lang en holds no Japanese: the warnings' texts, the notes and
// the columns of a file without a header are English, the codes unchanged.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "../core/temp_dir.h"
#include "run_tool.h"

namespace tomvela::cli {
namespace {

using testing::TempDir;

// The first code point outside ASCII, Latin, Greek and the blocks of
// punctuation, super- and subscripts, letterlike symbols, arrows and
// mathematical operators (µ, ², ±, °, √, −, …); 0 when there is none.
std::uint32_t FirstForeignCodePoint(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1u : lead < 0xE0 ? 2u : lead < 0xF0 ? 3u : 4u;
    std::uint32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += length;
    const bool allowed = c < 0x250 || (c >= 0x370 && c < 0x400) || (c >= 0x2000 && c < 0x2300);
    if (!allowed) return c;
  }
  return 0;
}

std::vector<std::string> Codes(const std::string& json) {
  static const std::regex code(R"re("(code|reason)":"([a-z_0-9]*)")re");
  std::vector<std::string> codes;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), code); it != std::sregex_iterator();
       ++it)
    codes.push_back((*it)[2]);
  return codes;
}

TEST(JsonLanguage, EnglishJsonHoldsNoJapanese) {
  TempDir dir;
  // No header, Cp beside Cs, a temperature column without unit: notes.
  testing::WriteFile(dir.File("bare.txt"), "-1 2e-10\n-0.5 2.2e-10\n0 2.5e-10\n0.2 2.7e-10\n"
                                          "0.3 2.9e-10\n0.4 3.2e-10\n");
  testing::WriteFile(dir.File("pair.csv"),
                     "Cell Area (cm2) 0.01\nT,V,Cp,Cs\n300,-1,2e-10,2.1e-10\n300,-0.5,2.2e-10,"
                     "2.3e-10\n300,0,2.5e-10,2.6e-10\n300,0.2,2.7e-10,2.8e-10\n");
  const std::string data = TOMVELA_TEST_DATA "/measured/";
  std::vector<std::string> cv, cf;
  for (const char* t : {"153", "183", "213", "243", "273", "303"})
    cv.push_back(data + "cigs-" + t + "K.txt");
  for (const char* t : {"123", "143", "163", "183", "213", "243", "273", "303"})
    cf.push_back(data + "cigs-cf-" + t + "K.txt");
  struct Case {
    std::string name;
    std::vector<std::string> arguments;
  };
  std::vector<Case> cases = {
      {"files", {"--analyze", data + "bpw34-1.csv", dir.File("bare.txt"), dir.File("pair.csv"),
                 "--eps", "Si", "--area", "7.02", "--json"}},
      {"series", {"--analyze", "--eps", "10", "--series", "temperature", "--json"}},
      {"admittance", {"--admittance", "--rs", "auto", "--eps", "10", "--vbi", "0.5", "--json"}},
      {"both", {"--analyze", "--eps", "10", "--json"}},
  };
  cases[1].arguments.insert(cases[1].arguments.begin() + 1, cv.begin(), cv.end());
  cases[2].arguments.insert(cases[2].arguments.begin() + 1, cf.begin(), cf.end());
  cases[3].arguments.insert(cases[3].arguments.begin() + 1, cv.begin(), cv.end());
  cases[3].arguments.push_back("--admittance");
  cases[3].arguments.insert(cases[3].arguments.end(), cf.begin(), cf.end());
  for (const Case& c : cases) {
    std::vector<std::string> english = {"--lang", "en"};
    english.insert(english.end(), c.arguments.begin(), c.arguments.end());
    const Cli en = RunTool(english);
    const Cli ja = RunTool(c.arguments);
    ASSERT_NE(en.out.find("\"warnings\":[{\"code\""), std::string::npos) << c.name << en.err;
    EXPECT_EQ(FirstForeignCodePoint(en.out), 0u) << c.name << "\n" << en.out;
    // The same codes, the Japanese texts only under Japanese.
    EXPECT_NE(FirstForeignCodePoint(ja.out), 0u) << c.name;
    EXPECT_EQ(Codes(en.out), Codes(ja.out)) << c.name;
    EXPECT_EQ(en.status, ja.status) << c.name;
  }
}

}  // namespace
}  // namespace tomvela::cli
