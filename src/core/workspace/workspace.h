// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/workspace: the analysis window's session of curves and what its charts
// show of them. Code outside this folder includes this header, not the ones behind it.

#include "core/workspace/admittance_session.h"
#include "core/workspace/analysis_project.h"
#include "core/workspace/analysis_session.h"
#include "core/workspace/curve_change.h"
#include "core/workspace/curve_choices.h"
#include "core/workspace/curve_label.h"
#include "core/workspace/curve_plot.h"
#include "core/workspace/dropped_files.h"
#include "core/workspace/figure_data.h"
#include "core/workspace/fitted_model.h"
#include "core/workspace/quick_look.h"
#include "core/workspace/series_plot_csv.h"
#include "core/workspace/session_files.h"
#include "core/workspace/session_series.h"
