#pragma once
// Set, the settings window's one command: checks the sweep texts and records
// the outcome in the window's flag.
//   flag <- "0"; check (a conversion error propagates, flag stays "0");
//   accepted: hide the window, flag <- "1";
//   refused: message box, then show the window, flag <- "0".

#include "core/number_parse.h"
#include "core/window_view.h"

namespace tomvela {

// Returns true when the sweep was accepted.
bool SetSweepSettings(SettingsView& settings, NumberFormat format);

}  // namespace tomvela
