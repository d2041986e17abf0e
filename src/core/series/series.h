// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/series: the curves of several files as a series in
// temperature or frequency, with Vbi(T) and the dispersion check. Code outside
// this folder includes this header, not the ones behind it.

#include "core/series/series_analysis.h"
#include "core/series/series_texts.h"
