// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/text: numbers as text and back, Shift-JIS, the
// reading of a command line's options.
// Code outside this folder includes this header, not the ones behind it.

#include "core/text/characters.h"
#include "core/text/float_format.h"
#include "core/text/largest_double_text.h"
#include "core/text/number_parse.h"
#include "core/text/option_loop.h"
#include "core/text/shift_jis.h"
#include "core/text/shortest_number.h"
#include "core/text/stream_number_reader.h"
