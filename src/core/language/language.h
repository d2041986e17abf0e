// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/language: the translation of the user's texts and the choice of language.
// Code outside this folder includes this header, not the ones behind it.

#include "core/language/language_choice.h"
#include "core/language/translation.h"
