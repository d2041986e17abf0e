// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one exception type of the core. Its message is the user's text (UTF-8),
// shown as it stands in the error box after ErrorBoxText(). The functions
// below write it in the language of Translate() (core/text/translation.h);
// the examples are the Japanese texts.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tomvela {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The conversion error for a text that is not a number.
//   ConversionError("abc").what() -> "'abc' は浮動小数点数ではありません"
Error ConversionError(std::string_view rejected_text);

// "ファイル %s を作成できません" with the path.
Error CreateFileError(std::string_view path);

// "ストリームへの書き込みエラー"
Error StreamWriteError();

// A named pipe that no program has open for reading, with the path:
//   "ファイル <path> を読み出すプログラムがないため書き込めません"
Error NoReaderError(std::string_view path);

// A socket, a disk or the like, which a save never writes, with the path:
//   "ファイル <path> は通常のファイルではないため保存できません"
Error NotRegularFileError(std::string_view path);

// The error box's text: a "." is appended when the message is not empty and
// its last character's code is above that of ".".
//   "'abc' は浮動小数点数ではありません" -> "'abc' は浮動小数点数ではありません."
//   "done."  -> "done."      "(x)" -> "(x)"      "" -> ""
std::string ErrorBoxText(std::string_view message);

}  // namespace tomvela
