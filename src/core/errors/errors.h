// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/errors: the one error type of the core and its messages.
// Code outside this folder includes this header, not the ones behind it.

#include "core/errors/error.h"
#include "core/errors/messages.h"
