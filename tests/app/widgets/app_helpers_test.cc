// SPDX-License-Identifier: GPL-3.0-or-later
// The small pure pieces of the desktop program: the application title, the
// dialogs' filters and the decimal separator taken from the locale.
#include <gtest/gtest.h>

#include "app/widgets/app_title.h"
#include "app/widgets/file_filter.h"
#include "app/widgets/locale_format.h"

namespace tomvela::app {
namespace {

TEST(ApplicationTitle, FileNameCutAtFirstDotCapitalised) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"Tomvela",                "Tomvela"},
      {"/usr/bin/TOMVELA.exe",   "Tomvela"},
      {"C:\\bin\\TomVela.exe",   "Tomvela"},
      {"/usr/bin/tomvela",       "Tomvela"},
      {"a.b.c",                  "A"},
      {"/opt/x.y/tomvela",       "Tomvela"},  // a dot in a folder is not the cut
      {"/usr/bin/.hidden",       ""},
      {"",                       ""},
      {"/usr/bin/äÖÜ",           "Äöü"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
  }
}

TEST(NameFilters, EachCaptionKeepsItsTextAndGetsItsPatterns) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"ﾃｷｽﾄ|*.txt", {"ﾃｷｽﾄ (*.txt)"}},
      {"ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|ｿｰｽﾌｧｲﾙ(*.cpp,*.c,*.h)|*.cpp;*.c;*.h",
       {"ﾃｷｽﾄﾌｧｲﾙ(*.txt) (*.txt)", "ｿｰｽﾌｧｲﾙ(*.cpp,*.c,*.h) (*.cpp *.c *.h)"}},
      {"A|*.a|B", {"A (*.a)", "B (*)"}},
      {"A||B|*.b", {"A (*)", "B (*.b)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
  }
}

TEST(NumberFormatOf, TakesTheLocalesSeparatorWhenItIsOneAsciiCharacter) {
  EXPECT_EQ(NumberFormatOf(QLocale::c()).decimal_separator, '.');
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::English, QLocale::UnitedStates)).decimal_separator, '.');
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::Japanese, QLocale::Japan)).decimal_separator, '.');
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::German, QLocale::Germany)).decimal_separator, ',');
  // Arabic digits' separator U+066B cannot be typed into a byte parser.
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::Arabic, QLocale::Egypt)).decimal_separator, '.');
}

}  // namespace
}  // namespace tomvela::app
