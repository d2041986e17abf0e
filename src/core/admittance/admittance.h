// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/admittance: admittance spectroscopy of C-f files at
// several temperatures (admittance_analysis.h), the inflection check of a C-V
// series against it (inflection_check.h), and their texts.

#include "core/admittance/admittance_analysis.h"
#include "core/admittance/admittance_spectrum.h"
#include "core/admittance/admittance_texts.h"
#include "core/admittance/arrhenius.h"
#include "core/admittance/defect_spectrum.h"
#include "core/admittance/inflection.h"
#include "core/admittance/inflection_check.h"
