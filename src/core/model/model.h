// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/model: the junction, its sweep and the checks before a run.
// Code outside this folder includes this header, not the ones behind it.

#include "core/model/characteristic.h"
#include "core/model/junction.h"
#include "core/model/junction_texts.h"
#include "core/model/start_checks.h"
#include "core/model/sweep.h"
#include "core/model/sweep_check.h"
