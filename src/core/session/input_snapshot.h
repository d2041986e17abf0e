// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the user has typed and ticked when a command starts: the four
// parameter fields, the sweep settings and the ticked characteristics. The
// windows make one for each command; the core never reads a widget.

#include "core/model/model.h"

namespace tomvela {

struct InputSnapshot {
  JunctionTexts parameters;
  SweepTexts sweep;
  Selection selection;
};

}  // namespace tomvela
