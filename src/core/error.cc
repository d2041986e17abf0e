#include "core/error.h"

namespace tomvela {

Error ConversionError(std::string_view rejected_text) {
  return Error("'" + std::string(rejected_text) + "' は浮動小数点数ではありません");
}

Error CreateFileError(std::string_view path) {
  return Error("ファイル " + std::string(path) + " を作成できません");
}

Error StreamWriteError() { return Error("ストリームへの書き込みエラー"); }

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Any byte of a multi-byte UTF-8 character is above 0x7F, so looking at the
  // last byte gives the same answer as looking at the last character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tomvela
