// SPDX-License-Identifier: GPL-3.0-or-later
// A low folder's header that includes a later folder's: the check refuses it.
#pragma once
#include "lib/high/high_part.h"
