// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/report: an analysis as text, as JSON and as the summary table.
// Code outside this folder includes this header, not the ones behind it.

#include "core/report/admittance_report.h"
#include "core/report/analysis_json.h"
#include "core/report/analysis_tables.h"
#include "core/report/analysis_text.h"
#include "core/report/json_reader.h"
#include "core/report/json_writer.h"
#include "core/report/report_codes.h"
#include "core/report/series_json.h"
#include "core/report/series_text.h"
#include "core/report/summary_table.h"
