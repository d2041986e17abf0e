// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela {
namespace {

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw Error(std::string(Translate(messages::kNoShiftJisConverter)));
  std::unique_ptr<void, IconvCloser> guard(cd);

  std::string in(utf8);
  std::string out(in.size() * 2 + 4, '\0');
  char* in_ptr = in.data();
  size_t in_left = in.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  // Shift-JIS never needs more bytes than UTF-8 for the same text, so one call
  // with twice the room always finishes unless a character is missing.
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1)) {
    throw Error(Substitute(Translate(messages::kNotShiftJis), {utf8}));
  }
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace tomvela
