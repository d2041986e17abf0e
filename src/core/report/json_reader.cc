// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/json_reader.h"

#include <charconv>
#include <cstdint>

namespace tomvela::analysis {
namespace {

// Reads a JSON text by recursive descent, with one position that only moves forward. ParseJson
// starts Value on the whole text; Value picks a reader from the next character, and Array and
// Object call Value again for their members. Each step returns false at the first mismatch, and
// that result passes up until ParseJson drops the half-filled tree. Reader keeps just a view, so
// the text must stay alive during the parse; the finished tree owns its strings.
constexpr int kMaxDepth = 64;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Value(JsonValue& v, int depth) {
    // The top value has depth 0, so a value at depth 64 is still read and one at 65 fails. This
    // bounds the recursion, and with it the stack that a deeply nested text can use.
    if (depth > kMaxDepth) return false;
    Blanks();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        return Object(v, depth);
      case '[':
        return Array(v, depth);
      case '"':
        v.kind = JsonValue::Kind::kString;
        return String(v.text);
      case 't':
        v.kind = JsonValue::Kind::kBool;
        v.boolean = true;
        return Word("true");
      case 'f':
        v.kind = JsonValue::Kind::kBool;
        // Nothing sets boolean here: v comes in fresh from the caller with boolean false, just as
        // null below relies on kind being kNull already.
        return Word("false");
      case 'n':
        return Word("null");
      default:
        v.kind = JsonValue::Kind::kNumber;
        return Number(v.number);
    }
  }

  bool AtEnd() {
    Blanks();
    return at_ == text_.size();
  }

 private:
  void Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' ||
                                  text_[at_] == '\t'))
      ++at_;
  }

  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Number(double& number) {
    // from_chars takes no leading '+', as JSON does not.
    const char* first = text_.data() + at_;
    const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), number);
    // A number out of range for a double, such as 1e999, sets an error and so fails the parse.
    if (error != std::errc() || end == first) return false;
    at_ += static_cast<std::size_t>(end - first);
    return true;
  }

  bool Hex4(std::uint32_t& code) {
    if (at_ + 4 > text_.size()) return false;
    code = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      // Each digit moves the earlier ones up by four bits: 00e9 gives 14 * 16 + 9 = 233, which is
      // U+00E9.
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  // The first byte carries the length mark and the top bits, each later byte six more bits: U+00E9
  // becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
  static void Utf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool Escape(std::string& out) {
    if (at_ >= text_.size()) return false;
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xD800 && code < 0xDC00) {
      std::uint32_t low = 0;
      if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code < 0xE000) {
      return false;
    }
    Utf8(code, out);
    return true;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Where char is signed, UTF-8 bytes from 0x80 up are negative, and without the cast they
      // would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\')
        out += c;
      else if (!Escape(out))
        return false;
    }
    return false;
  }

  bool Array(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::kArray;
    ++at_;
    if (Take(']')) return true;
    do {
      v.items.emplace_back();
      // After a comma a value must follow, so "[1,]" fails here: Value meets the bracket and
      // Number reads nothing.
      if (!Value(v.items.back(), depth + 1)) return false;
    } while (Take(','));
    return Take(']');
  }

  bool Object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::kObject;
    ++at_;
    if (Take('}')) return true;
    do {
      std::string key;
      Blanks();
      if (!String(key) || !Take(':')) return false;
      // Key and value are added in pairs, so keys[i] always names items[i], which Find relies on.
      // A repeated key is kept twice, and Find returns the first.
      v.keys.push_back(std::move(key));
      v.items.emplace_back();
      if (!Value(v.items.back(), depth + 1)) return false;
    } while (Take(','));
    return Take('}');
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// The pointer leads into this value's own items, so it holds only while they are alive and
// unchanged.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (kind != Kind::kObject) return nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return &items[i];
  return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
  Reader reader(text);
  JsonValue value;
  // Without the AtEnd test, a text such as "1 2" would pass as the number 1.
  if (!reader.Value(value, 0) || !reader.AtEnd()) return std::nullopt;
  return value;
}

}  // namespace tomvela::analysis
