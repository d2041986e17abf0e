// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How tomvela-cli ends a command that failed: the message on standard error
// as the program's boxes show it, and exit status 1.
//   command throws Error("no file")  -> err "no file.\n", 1
//   command throws std::bad_alloc   -> err the out-of-memory message, 1
//   command returns 0               -> 0

#include <new>
#include <ostream>

#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela::cli {

template <typename Command>
int ReportingFailures(std::ostream& err, Command&& command) {
  try {
    return command();
  } catch (const Error& e) {
    err << ErrorBoxText(e.what()) << '\n';
  } catch (const std::bad_alloc&) {
    err << Translate(messages::kOutOfMemory) << '\n';
  }
  return 1;
}

}  // namespace tomvela::cli
