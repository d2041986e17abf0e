#include "core/error.h"

#include "core/messages.h"

namespace tomvela {

namespace {

// Appending piece by piece rather than with operator+ keeps g++ 12's -O3
// from a false -Wrestrict alarm.
std::string Join(std::string_view a, std::string_view b, std::string_view c) {
  std::string text;
  text.reserve(a.size() + b.size() + c.size());
  text.append(a).append(b).append(c);
  return text;
}

}  // namespace

Error ConversionError(std::string_view rejected_text) {
  return Error(Join("'", rejected_text, messages::kNotANumberSuffix));
}

Error CreateFileError(std::string_view path) {
  return Error(Join(messages::kCreateFilePrefix, path, messages::kCreateFileSuffix));
}

Error StreamWriteError() { return Error(std::string(messages::kStreamWrite)); }

Error NoReaderError(std::string_view path) {
  return Error(Join(messages::kCreateFilePrefix, path, messages::kNoReaderSuffix));
}

Error NotRegularFileError(std::string_view path) {
  return Error(Join(messages::kCreateFilePrefix, path, messages::kNotRegularFileSuffix));
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Any byte of a multi-byte UTF-8 character is above 0x7F, so looking at the
  // last byte gives the same answer as looking at the last character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tomvela
