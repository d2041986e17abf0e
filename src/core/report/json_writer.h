// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small JSON writer for the analysis results: compact text, strings escaped
// (bytes that are not UTF-8 written as U+FFFD, so the text is always UTF-8),
// numbers as the shortest text that reads back to the same double. A number
// that is not finite is an error, never "NaN" or "inf"; an empty optional is
// null.
//
//   w.BeginObject(); w.Key("n"); w.Number(0.1); w.Key("t"); w.Number(std::nullopt);
//   w.EndObject();  -> {"n":0.1,"t":null}
//   w.Number(NAN)   -> throws Error

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/language.h"

namespace tomvela::analysis {

// The shortest round-trip text of a finite value (core/text's ShortestNumber);
// a value that is not finite throws Error, as the JSON cannot hold it.
//   FiniteNumber(0.1) -> "0.1"   FiniteNumber(1e16) -> "1e+16"   FiniteNumber(NAN) -> throws
std::string FiniteNumber(double value);

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void String(std::string_view text);
  void Number(double value);  // throws Error when not finite
  void Number(std::optional<double> value);
  void Integer(std::int64_t value);
  void Bool(bool value);
  void Null();

  const std::string& text() const { return text_; }

 private:
  void BeforeValue();
  void Quoted(std::string_view text);

  std::string text_;
  std::vector<bool> has_items_;  // per open object or array
  bool after_key_ = false;
};

// "warnings": an array of {"code", "text"} objects, one per warning, its text
// in the user's language (Translate) as the text report shows it, its code the
// same in every language. A warning is a code and a marked text, or a code
// and its text already shown in the user's language (member shown).
//   {{"lossy", "..."}} -> "warnings":[{"code":"lossy","text":"..."}]
template <class Warnings>
void WriteWarnings(JsonWriter& w, const Warnings& warnings) {
  w.Key("warnings");
  w.BeginArray();
  for (const auto& warning : warnings) {
    w.BeginObject();
    w.Key("code");
    w.String(warning.code);
    w.Key("text");
    if constexpr (requires { warning.shown; })
      w.String(warning.shown);
    else
      w.String(Translate(warning.text));
    w.EndObject();
  }
  w.EndArray();
}

}  // namespace tomvela::analysis
