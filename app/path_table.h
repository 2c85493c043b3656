// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sim/trajectory.h"

namespace fsr::app {

// The path's samples as a CSV table for a spreadsheet or a script: one row per
// sample, time in seconds and place in metres ("t/s", "x/m", "y/m", "z/m"),
// each number with all the digits that bring its double back. With the
// decimal comma of a German locale the columns are separated by ';', as the
// measurement log's table is; otherwise by ','.
std::string PathCsv(std::span<const PathSample> path, std::string_view decimal_separator);

}  // namespace fsr::app
