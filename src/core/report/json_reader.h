// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small JSON reader for the files the program writes itself (the analysis
// project): the whole text into a tree of values. Numbers are read back to
// the same double JsonWriter wrote; strings are UTF-8 with their escapes
// undone (\uXXXX, surrogate pairs too). Anything that is not one JSON value,
// nested deeper than 64, gives none rather than a guess.
//
//   ParseJson(R"({"a":[1,true,null],"b":"x\u00e9"})")
//     -> object {a: array {1, true, null}, b: "xé"}
//   ParseJson("{\"a\":}")  -> none
//   value.Find("a")        -> the member a, or nullptr when there is none

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tomvela::analysis {

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;  // an array's, or an object's values
  std::vector<std::string> keys;  // an object's, in order, one per value

  const JsonValue* Find(std::string_view key) const;
};

std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace tomvela::analysis
