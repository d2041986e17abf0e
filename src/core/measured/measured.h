// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/measured: reading measured C-V files: text decoding, columns and units,
// metadata, the readers. Code outside this folder includes this header, not the ones behind it.

#include "core/measured/column_plan.h"
#include "core/measured/delimited_table.h"
#include "core/measured/field_split.h"
#include "core/measured/header_columns.h"
#include "core/measured/line_splitter.h"
#include "core/measured/measured_data.h"
#include "core/measured/measured_file_reader.h"
#include "core/measured/measured_text_parser.h"
#include "core/measured/metadata_line.h"
#include "core/measured/note.h"
#include "core/measured/own_data_file.h"
#include "core/measured/reader_messages.h"
#include "core/measured/temperature_column.h"
#include "core/measured/text_decoder.h"
#include "core/measured/units.h"
#include "core/measured/utf16_text.h"
