// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/platform: the few calls on the operating system the core makes.
// Code outside this folder includes this header, not the ones behind it.

#include "core/platform/fd_io.h"
#include "core/platform/huge_pages.h"
#include "core/platform/interrupt_cleanup.h"
#include "core/platform/regular_file.h"
#include "core/platform/unique_fd.h"
