// SPDX-License-Identifier: GPL-3.0-or-later
// A later folder's header that includes the low one back: allowed by the
// order, refused as a pair that runs both ways.
#pragma once
#include "lib/low/uses_high.h"
