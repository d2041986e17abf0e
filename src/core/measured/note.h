// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A note the reader makes on what it chose ("Cp を使用 (Cs もあります)"),
// kept as its marked text and arguments so that the reports show it in the
// user's language, translated before the arguments are put in.
//
//   Note{"%1 を使用 (%2 もあります)", "Cp", "Cs"}
//     NoteSource -> "Cp を使用 (Cs もあります)"
//     NoteShown  -> "Using Cp (Cs also present)" (English), the source (Japanese)

#include <string>
#include <string_view>

#include "core/language/language.h"

namespace tomvela::analysis {

struct Note {
  std::string_view text;  // marked with TOMVELA_TRANSLATE_NOOP("Core", ...), holds %1, %2
  std::string first;      // the arguments, put in after translating
  std::string second;
  friend bool operator==(const Note&, const Note&) = default;
};

inline std::string NoteSource(const Note& note) {
  return Substitute(note.text, {note.first, note.second});
}

inline std::string NoteShown(const Note& note) {
  return Substitute(Translate(note.text), {note.first, note.second});
}

}  // namespace tomvela::analysis
