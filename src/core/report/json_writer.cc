// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/json_writer.h"

#include <cmath>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "core/text/text.h"

namespace tomvela::analysis {

// Builds JSON text by appending to one string, with commas and colons placed by the writer itself.
// Every key and value first goes through BeforeValue, which consults a stack with one flag per
// open object or array. Callers must pair each Begin with its End, and inside an object call Key
// before each value; nothing here checks that order.
std::string FiniteNumber(double value) {
  if (!std::isfinite(value)) throw Error(std::string(Translate(texts::kNotFinite)));
  return ShortestNumber(value);
}

// For two members, the first Key finds the flag false, writes no comma and sets it. Its value only
// clears after_key_, and the second Key then finds true and writes the comma. At top level the
// stack is empty and no comma is due.
void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    if (has_items_.back()) text_ += ',';
    has_items_.back() = true;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  has_items_.push_back(false);
}

void JsonWriter::EndObject() {
  text_ += '}';
  has_items_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  has_items_.push_back(false);
}

void JsonWriter::EndArray() {
  text_ += ']';
  has_items_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  text_ += ':';
  after_key_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
}

void JsonWriter::Number(double value) {
  // Converted before BeforeValue, so a throw leaves the text and the comma state as they were.
  const std::string number = FiniteNumber(value);
  BeforeValue();
  text_ += number;
}

void JsonWriter::Number(std::optional<double> value) {
  if (value)
    Number(*value);
  else
    Null();
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}

// UTF-8 passes through; only the characters JSON forbids are escaped. Bytes
// that are no UTF-8 would make the whole text unreadable to a strict reader,
// so they become U+FFFD.
void JsonWriter::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string replaced;
  // The view now points into replaced, which therefore has to outlive the loop below.
  if (!IsUtf8(text)) text = replaced = ReplacingInvalidUtf8(text);
  text_ += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (c == '\n') {
      text_ += "\\n";
    } else if (c == '\t') {
      text_ += "\\t";
    } else if (byte < 0x20) {
      text_ += "\\u00";
      text_ += kHex[byte >> 4];
      text_ += kHex[byte & 0xF];
    } else {
      text_ += c;
    }
  }
  text_ += '"';
}

}  // namespace tomvela::analysis
