// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tomvela-cli run in the test's process, its outputs caught.
//   RunTool({"--version"}) -> {status 0, out "tomvela-cli 1.0.0\n", err ""}

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace tomvela::cli {

struct Cli {
  int status = -1;
  std::string out, err;
};

inline Cli RunTool(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  Cli r;
  r.status = RunCli(arguments, out, err, nullptr);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace tomvela::cli
