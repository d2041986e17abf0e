// tomvela-cli: the program's computation and data files from a script.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tomvela::cli::RunCli(arguments, std::cout, std::cerr, nullptr);
}
