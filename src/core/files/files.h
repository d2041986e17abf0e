// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The front door of core/files: the data file, pictures' formats and sizes, CSV cells and safe
// saving. Code outside this folder includes this header, not the ones behind it.

#include "core/files/atomic_file.h"
#include "core/files/characteristic_log.h"
#include "core/files/csv_cell.h"
#include "core/files/data_file_reader.h"
#include "core/files/in_place_write.h"
#include "core/files/picture_format.h"
#include "core/files/plotted_points_csv.h"
#include "core/files/raster_size.h"
#include "core/files/save_target.h"
#include "core/files/special_file_write.h"
#include "core/files/staged_file.h"
