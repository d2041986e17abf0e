// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop program from its command line to its exit status; main() only
// calls this, so that its one source needs no Qt header.
//   RunProgram(2, {"tomvela", "--version"}) -> prints the version, returns 0
//   RunProgram(1, {"tomvela"})               -> shows the main window until the
//                                               user quits, returns 0

namespace tomvela::app {

int RunProgram(int argc, char* argv[]);

}  // namespace tomvela::app
