// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/language/translation.h"

#include <atomic>

#include "core/language/translation_table.h"

namespace tomvela {
namespace {

// Atomic, so a thread may translate while another sets the language.
std::atomic<Language> current_language{Language::kJapanese};

}  // namespace

void SetLanguage(Language language) { current_language.store(language); }

Language CurrentLanguage() { return current_language.load(); }

std::string_view Translate(std::string_view source, std::string_view context) {
  if (CurrentLanguage() == Language::kJapanese) return source;
  // A few dozen texts, looked up once per message shown: a plain scan.
  for (const TranslatedText& text : EnglishTexts()) {
    // The context is part of the key: the same Japanese text may have a different translation in
    // each context.
    if (text.source == source && text.context == context) return text.translation;
  }
  return source;
}

std::string Substitute(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0;;) {
    const std::size_t place = text.find('%', at);
    // Ends the loop when no '%' is left or the last one has no character after it; the remaining
    // text is copied unchanged.
    if (place == std::string_view::npos || place + 1 >= text.size()) {
      return result.append(text.substr(at));
    }
    const char digit = text[place + 1];
    const std::size_t index = static_cast<std::size_t>(digit - '1');
    result.append(text.substr(at, place - at));
    // The digit test comes first because index wraps to a huge number for characters below '1',
    // such as '0' or '%'.
    if (digit >= '1' && digit <= '9' && index < arguments.size()) {
      result.append(arguments.begin()[index]);
    } else {
      result.append(text.substr(place, 2));
    }
    // Skips both characters whether or not they were replaced. In "%%1" the pair "%%" is copied
    // and the "1" after it is plain text, so the result is "%%1".
    at = place + 2;
  }
}

}  // namespace tomvela
