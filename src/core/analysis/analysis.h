// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/analysis: a measured curve prepared, fitted (Mott-Schottky, range),
// profiled, warned about; materials; batches of files. Code outside this folder includes this
// header, not the ones behind it.

#include "core/analysis/analysis_warnings.h"
#include "core/analysis/curve_analysis.h"
#include "core/analysis/density_uncertainty.h"
#include "core/analysis/depth_budget.h"
#include "core/analysis/doping_profile.h"
#include "core/analysis/file_batch.h"
#include "core/analysis/fit_range.h"
#include "core/analysis/impedance.h"
#include "core/analysis/line_fit.h"
#include "core/analysis/materials.h"
#include "core/analysis/mott_schottky.h"
#include "core/analysis/permittivity.h"
#include "core/analysis/prepared_curve.h"
#include "core/analysis/report_texts.h"
#include "core/analysis/series_resistance.h"
