#pragma once
// The text of a header or metadata line in UTF-8, whatever the file's
// encoding: UTF-8 stays as it is, anything else is read as Shift-JIS (code
// page 932). A byte that is neither becomes "?", so a name is always shown.
//
//   ToUtf8("Capacitance [F]")                -> "Capacitance [F]"
//   ToUtf8("\x93\x64\x88\xb3 [V]")           -> "電圧 [V]"
//   ToUtf8("\xff" "C")                       -> "?C"

#include <memory>
#include <string>
#include <string_view>

namespace tomvela::analysis {

bool IsUtf8(std::string_view bytes);

class TextDecoder {
 public:
  TextDecoder();
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  std::string ToUtf8(std::string_view bytes);

 private:
  struct Converter;
  std::unique_ptr<Converter> cp932_;  // opened on the first Shift-JIS line
};

}  // namespace tomvela::analysis
