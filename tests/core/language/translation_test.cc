// SPDX-License-Identifier: GPL-3.0-or-later
// The language choice, the placing of arguments, and the core's texts in
// English from the translation file.
#include "core/language/language.h"

#include <gtest/gtest.h>

#include "core/errors/errors.h"

namespace tomvela {
namespace {

// Goes from choosing a language to showing texts in it. The locale and option cases and the
// placing of arguments depend on their inputs alone and never set a language. The translation
// cases switch the current language with SetLanguage, a setting that outlives the call, so their
// fixture puts Japanese back after each one.
constexpr Language kJa = Language::kJapanese;
constexpr Language kEn = Language::kEnglish;

TEST(LanguageChoice, FollowsTheLocaleTheWayGettextReadsIt) {
  struct Case {
    LocaleVariables variables;
    Language expected;
  };
  // An unset, C or POSIX locale means Japanese, and so does a ja one; other locales mean English.
  // With LANG=de_DE and LANGUAGE=fr:ja_JP:en, fr is passed over and ja_JP decides. With LANG=ja_JP
  // and LANGUAGE=fr:de no entry fits, so the locale decides. LANGUAGE alone changes nothing, as an
  // unset locale counts as C.
  const Case cases[] = {
      {{}, kJa},
      {{.lang = "C"}, kJa},
      {{.lang = "POSIX"}, kJa},
      {{.lang = "C.UTF-8"}, kJa},
      {{.lang = "ja_JP.UTF-8"}, kJa},
      {{.lang = "ja"}, kJa},
      {{.lang = "en_US.UTF-8"}, kEn},
      {{.lang = "de_DE.UTF-8"}, kEn},
      {{.lang = "fr_FR@euro"}, kEn},
      // LC_ALL before LC_MESSAGES before LANG.
      {{.lc_all = "en_GB", .lc_messages = "ja_JP", .lang = "ja_JP"}, kEn},
      {{.lc_messages = "ja_JP.UTF-8", .lang = "en_US.UTF-8"}, kJa},
      {{.lc_all = "C", .lang = "en_US.UTF-8"}, kJa},
      // LANGUAGE: the first Japanese or English entry, unless the locale is C.
      {{.lang = "de_DE", .language = "ja"}, kJa},
      {{.lang = "de_DE", .language = "fr:ja_JP:en"}, kJa},
      {{.lang = "ja_JP", .language = "en_US"}, kEn},
      {{.lang = "ja_JP", .language = "fr:de"}, kJa},
      {{.lang = "C", .language = "en"}, kJa},
      {{.language = "en"}, kJa},
  };
  for (const Case& c : cases) {
    // A failing row shows up as its four values, for example "|||en" when only LANGUAGE is set.
    SCOPED_TRACE(std::string(c.variables.lc_all) + "|" + std::string(c.variables.lc_messages) +
                 "|" + std::string(c.variables.lang) + "|" + std::string(c.variables.language));
    EXPECT_EQ(LanguageOf(c.variables), c.expected);
  }
}

TEST(LanguageChoice, OptionTakesJaOrEnOnly) {
  EXPECT_EQ(ParseLanguageOption("ja"), kJa);
  EXPECT_EQ(ParseLanguageOption("en"), kEn);
  // Stricter than the locale: ja_JP is refused here, and a bad value gives nullopt, not a default
  // language.
  for (const char* bad : {"", "EN", "english", "ja_JP", "de"}) {
    EXPECT_EQ(ParseLanguageOption(bad), std::nullopt) << bad;
  }
}

TEST(Substitute, PutsEachArgumentInItsPlaceOnce) {
  struct Case {
    std::string_view text;
    // The list only refers to its array, which lives as long as the table because each Case is
    // brace-initialised in place. A Case returned from a function would be left with a dangling
    // list.
    std::initializer_list<std::string_view> arguments;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Cannot create file %1", {"out.txt"}, "Cannot create file out.txt"},
      {"%2 and %1", {"a", "b"}, "b and a"},
      {"%1 %1", {"x"}, "x x"},
      {"%1", {"a%1b%2"}, "a%1b%2"},     // an argument is not searched
      {"%2 stays", {"x"}, "%2 stays"},  // no argument for the place
      {"100% sure %", {"x"}, "100% sure %"},
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Substitute(c.text, c.arguments), c.expected) << c.text;
}

class TranslationTest : public ::testing::Test {
 protected:
  // Runs after a failed body too, so a case that stops while in English does not affect the next.
  void TearDown() override { SetLanguage(kJa); }
};

TEST_F(TranslationTest, CoreMessagesAndErrorsInBothLanguages) {
  struct Case {
    Language language;
    std::string_view check;  // a start check's message as shown
    std::string conversion;  // ConversionError("abc")
    std::string create;      // CreateFileError with a path holding "%1"
  };
  const Case cases[] = {
      {kJa, "ドナー密度が正しくありません", "'abc' は浮動小数点数ではありません",
       "ファイル /tmp/a%1 を作成できません"},
      {kEn, "The donor density is not valid", "'abc' is not a valid floating point value",
       "Cannot create file /tmp/a%1"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(Translate(messages::kDonorDensity), c.check);
    EXPECT_EQ(ConversionError("abc").what(), c.conversion);
    // The path's own "%1" must survive in both languages, so the path goes in as an argument and
    // is not searched again.
    EXPECT_EQ(CreateFileError("/tmp/a%1").what(), c.create);
  }
}

TEST_F(TranslationTest, UnknownTextAndOtherContextStayAsTheyAre) {
  SetLanguage(kEn);
  // A text that is not found comes back unchanged instead of empty or as an error.
  EXPECT_EQ(Translate("表にない文"), "表にない文");
  // The context is part of the lookup: the same text has an English form in the default context,
  // yet here it stays as it was passed.
  EXPECT_EQ(Translate(messages::kDonorDensity, "NoSuchContext"), messages::kDonorDensity);
}

}  // namespace
}  // namespace tomvela
