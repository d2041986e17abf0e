// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli: the program's computation and data files from a script.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#ifdef TOMVELA_CLI_PICTURES
#include "cli/cli_pictures.h"
#endif

int main(int argc, char** argv) {
  // Has to come before any input or output on the standard streams.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Both stay empty without TOMVELA_CLI_PICTURES; RunCli then refuses a picture option unless its
  // format is CSV, which needs no charts.
  tomvela::cli::PictureChartsFactory pictures;
  tomvela::cli::AnalysisFigureDrawer figure;
#ifdef TOMVELA_CLI_PICTURES
  pictures = tomvela::cli::MakeOffscreenCharts;
  figure = tomvela::cli::DrawAnalysisFigure;
#endif
  return tomvela::cli::RunCli(arguments, std::cout, std::cerr, pictures, figure);
}
