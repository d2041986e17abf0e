// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/errors/error.h"

#include "core/errors/messages.h"
#include "core/language/language.h"

namespace tomvela {

namespace {

// The message in the user's language, the argument put in after translating.
Error Message(std::string_view text, std::string_view argument) {
  return Error(Substitute(Translate(text), {argument}));
}

}  // namespace

Error ConversionError(std::string_view rejected_text) {
  return Message(messages::kNotANumber, rejected_text);
}

Error CreateFileError(std::string_view path) { return Message(messages::kCreateFile, path); }

Error StreamWriteError() { return Error(std::string(Translate(messages::kStreamWrite))); }

Error NoReaderError(std::string_view path) { return Message(messages::kNoReader, path); }

Error NotRegularFileError(std::string_view path) {
  return Message(messages::kNotRegularFile, path);
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Any byte of a multi-byte UTF-8 character is above 0x7F, so looking at the
  // last byte gives the same answer as looking at the last character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tomvela
