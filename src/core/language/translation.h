// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts the core (and the command lines) show, in the user's language.
// Japanese is the source language: every text is written in Japanese where it
// is defined, and the English translation comes from translations/tomvela_en.ts,
// the same Qt Linguist file the windows are translated from. At build time
// the file's English texts of the contexts below are compiled into a table
// (cmake/TranslationTable.cmake), so the core needs no Qt.
//
// Adding a text:
//   1. Mark the Japanese literal where it is defined, with its context:
//        inline constexpr std::string_view kNoSelection =
//            TOMVELA_TRANSLATE_NOOP("Core", "描画したい特性を選んで下さい");
//      A text with an argument holds "%1" where the argument goes:
//            TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 を作成できません")
//   2. Translate it where it is shown, before any argument is put in:
//        Translate(messages::kNoSelection)                 -> "Choose the ..."
//        Substitute(Translate(messages::kCreateFile), {path}) -> "Cannot create file out.txt"
//   3. Run the update_translations target (docs/architecture.md) and write
//      the English text into translations/tomvela_en.ts. The build stops on a
//      text the file leaves unfinished, and the translations_complete test
//      fails on a marked text the file lacks.
// Data file lines (kLegendLines and the first lines) are never marked: the
// files are the same in every language.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a literal for lupdate (run with
// -tr-function-alias QT_TRANSLATE_NOOP+=TOMVELA_TRANSLATE_NOOP) and is the
// literal itself to the compiler.
#define TOMVELA_TRANSLATE_NOOP(context, text) text

namespace tomvela {

enum class Language { kJapanese, kEnglish };

// The contexts whose texts the table holds.
inline constexpr std::string_view kCoreContext = "Core";
inline constexpr std::string_view kCliContext = "Cli";
inline constexpr std::string_view kGuiCommandLineContext = "GuiCommandLine";

// The language Translate answers in, for the whole process. Japanese until
// set; the programs set it once at start-up (thread-safe).
void SetLanguage(Language language);
Language CurrentLanguage();

// source in the current language. The view lives as long as the program
// does when source does (a marked literal). A text the table lacks comes back
// as it is.
//   Translate("増分値が正しくありません")          -> "The step is not valid" (English)
//   Translate("増分値が正しくありません")          -> itself (Japanese)
std::string_view Translate(std::string_view source, std::string_view context = kCoreContext);

// The text with each "%1" replaced by the first argument, "%2" by the second,
// and so on up to "%9"; a place with no argument stays as it is. The
// arguments themselves are not searched, so a "%1" in a file name stays.
//   Substitute("Cannot create file %1", {"a%1.txt"}) -> "Cannot create file a%1.txt"
//   Substitute("%2 and %1", {"a", "b"})               -> "b and a"
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace tomvela
