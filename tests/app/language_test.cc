// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program in both languages: its command line, its windows'
// captions, its boxes and the main flow, and Qt's own texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sstream>

#include "app/command_line.h"
#include "app/interface_language.h"
#include "app_fixture.h"
#include "qt_application.h"

namespace tomvela::app {
namespace {

// What one command line led to: the exit status, the two output streams and the language in force
// afterwards. An empty status means that there is nothing to answer and the program should go on
// to its windows, which is different from status 0.
struct Answer {
  std::optional<int> status;
  std::string out, err;
  Language language;
};

// Runs under LANG=C (CMakeLists.txt): Japanese unless --lang says.
Answer AnswerFor(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/tomvela");
  std::ostringstream out, err;
  Answer a;
  a.status = AnswerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
  a.out = out.str();
  a.err = err.str();
  // The language is global to the program. It is read before being set back to Japanese, so that
  // the choice of one case is recorded and cannot leak into the next.
  a.language = CurrentLanguage();
  SetLanguage(Language::kJapanese);
  return a;
}

TEST(GuiCommandLineTest, AnswersHelpVersionAndUsageErrorsWithoutAWindow) {
  struct Case {
    std::vector<const char*> arguments;
    std::optional<int> status;
    // Standard output is compared by its beginning, so the body of the help may change freely,
    // while the error text below has to match in full.
    const char* out_starts;
    const char* err;
    Language language;
  };
  // Options of Qt itself, such as -style and --platform, pass with one dash or two. Help and an
  // unknown option use the language of a --lang that comes after them, but a bad --area value is
  // reported in the language in force when it is reached. A plain file name is refused as an
  // unknown option.
  const Case cases[] = {
      {{}, std::nullopt, "", "", Language::kJapanese},
      {{"--lang", "en"}, std::nullopt, "", "", Language::kEnglish},
      {{"--lang=ja", "-style", "fusion", "--platform", "offscreen", "-reverse"},
       std::nullopt,
       "",
       "",
       Language::kJapanese},
      {{"--help"}, 0, "使い方: tomvela [オプション]\n", "", Language::kJapanese},
      {{"-h", "--lang", "en"}, 0, "usage: tomvela [options]\n", "", Language::kEnglish},
      {{"--version"}, 0, "tomvela " TOMVELA_VERSION "\n", "", Language::kJapanese},
      {{"--bogus", "--lang", "en"},
       2,
       "",
       "tomvela: unknown option: --bogus\nTry 'tomvela --help' for more information.\n",
       Language::kEnglish},
      {{"--lang", "fr"},
       2,
       "",
       "tomvela: --lang には ja か en を指定して下さい: fr\n"
       "詳しくは 'tomvela --help' を実行して下さい。\n",
       Language::kJapanese},
      // An error after --lang is in its language, one before it in the locale's.
      {{"--lang", "en", "--analyze", "a.txt", "--area=-1"},
       2,
       "",
       "tomvela: --area needs a positive number: -1\nTry 'tomvela --help' for more information.\n",
       Language::kEnglish},
      {{"--area=-1", "--lang", "en"},
       2,
       "",
       "tomvela: --area には正の数を指定して下さい: -1\n"
       "詳しくは 'tomvela --help' を実行して下さい。\n",
       Language::kJapanese},
      {{"file.txt"},
       2,
       "",
       "tomvela: 不明なオプションです: file.txt\n"
       "詳しくは 'tomvela --help' を実行して下さい。\n",
       Language::kJapanese},
  };
  for (const Case& c : cases) {
    // front() on an empty vector is undefined, and the first case has no arguments.
    SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.front());
    const Answer a = AnswerFor(c.arguments);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.out.substr(0, std::string_view(c.out_starts).size()), c.out_starts);
    EXPECT_EQ(a.err, c.err);
    EXPECT_EQ(a.language, c.language);
  }
  EXPECT_NE(AnswerFor({"--help", "--lang", "en"}).out.find("--lang ja|en"), std::string::npos);
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// What one language must show. The two box texts are whole journal entries, with the "message " or
// "error " that ScopedDialogs puts in front.
struct Interface {
  Language language;
  const char* main_title;
  std::vector<const char*> menus;  // file, settings, run, help
  const char* about_item;
  const char* settings_title;
  const char* donor_density_label;
  const char* help_first_line;
  const char* open_filter;
  const char* empty_fields_message;
  const char* abc_error;
  bool qt_dialogs_translated;
};

// The two titles differ in more than their letters: the Japanese one has an ideographic space
// before "beta1", the English one an ordinary space.
const Interface kInterfaces[] = {
    {Language::kJapanese,
     "Tomvela Version1.00\u3000beta1",
     {"ファイル", "設定", "実行", "ヘルプ"},
     "バージョン情報",
     "変化電圧",
     "ドナー密度:Nd[cm   ]",
     "・数字の入力には、指数表示を使えます。",
     "ﾃｷｽﾄ (*.txt)",
     "message ドナー密度が正しくありません",
     "error 'abc' は浮動小数点数ではありません.",
     true},
    {Language::kEnglish,
     "Tomvela Version1.00 beta1",
     {"File", "Settings", "Run", "Help"},
     "About",
     "Sweep Voltage",
     "Donor density Nd[cm   ]",
     "- Numbers may be typed in exponent notation.",
     "Text files (*.txt)",
     "message The donor density is not valid",
     "error 'abc' is not a valid floating point value.",
     false},
};

TEST(InterfaceLanguageTest, WindowsBoxesAndTheMainFlowInEachLanguage) {
  for (const Interface& want : kInterfaces) {
    SCOPED_TRACE(want.main_title);
    const InterfaceLanguage language(want.language);
    testing::ScopedDialogs dialogs;
    Application app(NumberFormat{'.'});
    MainWindow& main = app.main_window();

    EXPECT_EQ(main.windowTitle(), Utf8(want.main_title));
    // Matched by position with the menus of the table, so both lists have to keep the order file,
    // settings, run, help.
    const char* const menu_names[] = {"file_menu", "settings_menu", "run_menu", "help_menu"};
    for (std::size_t i = 0; i < std::size(menu_names); ++i) {
      EXPECT_EQ(main.findChild<QMenu*>(menu_names[i])->title(), Utf8(want.menus[i]));
    }
    EXPECT_EQ(main.findChild<QAction*>("about_action")->text(), Utf8(want.about_item));
    EXPECT_EQ(main.findChild<QLabel*>("donor_density_label")->text(),
              Utf8(want.donor_density_label));
    EXPECT_EQ(app.settings_window().windowTitle(), Utf8(want.settings_title));
    EXPECT_EQ(
        app.help_window().findChild<QPlainTextEdit*>("help_text")->toPlainText().split(u'\n')[0],
        Utf8(want.help_first_line));
    // Qt's own dialogs: Japanese from qtbase_ja, English as Qt writes it.
    const QString qt_text = QCoreApplication::translate("QFileDialog", "File &name:");
    // translate() gives back the source text when no translation is installed, so equality means
    // Qt's own English and a difference means that the Japanese catalogue was loaded.
    EXPECT_EQ(qt_text != QStringLiteral("File &name:"), want.qt_dialogs_translated)
        << qt_text.toStdString();

    // No answer is queued, so the dialog is cancelled, but ScopedDialogs has already recorded the
    // state it was offered, with the translated filter.
    app.OpenDataFile();  // cancelled
    ASSERT_FALSE(dialogs.offered.empty());
    EXPECT_EQ(dialogs.offered.back().name_filters.value(0), Utf8(want.open_filter));

    // Start: empty fields, a text that is not a number, then a whole run.
    dialogs.journal.clear();
    // The fields are still empty, which gives the message box; the "abc" set next gives the error
    // box. Both entries are then compared together, in that order.
    app.Start();
    main.findChild<QLineEdit*>("donor_density_edit")->setText("abc");
    app.Start();
    EXPECT_EQ(dialogs.journal,
              (QStringList{Utf8(want.empty_fields_message), Utf8(want.abc_error)}));
    dialogs.journal.clear();
    // The order is donor density, permittivity, diffusion potential, electrode area. With 0.6
    // above the start-up sweep end, the run goes through without a box in either language.
    main.SetFieldTexts({"1E15", "10", "0.6", "1E-6"});
    app.Start();
    EXPECT_TRUE(dialogs.journal.isEmpty()) << dialogs.journal.join(u'|').toStdString();
    EXPECT_FALSE(app.session().Log(Characteristic::Cv).points().empty());
  }
}

}  // namespace
}  // namespace tomvela::app
