// SPDX-License-Identifier: GPL-3.0-or-later
// Tomvela: Schottky junction capacitance, C-V and 1/C^2-V characteristics.

#include "app/program.h"

int main(int argc, char* argv[]) { return tomvela::app::RunProgram(argc, argv); }
