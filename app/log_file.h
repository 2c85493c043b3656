// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"

namespace fsr::app {

// A series read back from a file the log wrote (TableCsv, or the copied
// table saved as text), German or English, with or without the method and
// the reading uncertainties before its table: the rows, the uncertainties
// the file names (the start values for those it does not), or why the file
// cannot be read, naming its line.
struct LogFile {
  std::vector<Measurement> rows;
  UncertaintySetup uncertainty;
  std::string error;  // empty when read
  // The rows that are no measurement of the log, each named with its line
  // and the reason, in the file's order; left out, the others read.
  std::vector<std::string> skipped;
};
// What a reader is told where rows were left out: how many of how many
// were read ("4 von 5 Zeilen ausgewertet"); empty where none was.
std::string SkippedRowsText(const LogFile& file, const Catalogue& texts = German());
// `texts` says the refusal in the user's language.
LogFile ReadLogFile(std::string_view text, const Catalogue& texts = German());
// The most a file of a series may hold: a full log in the longest notes
// takes a tenth of it; what is larger is no such file and is not read on.
inline constexpr std::size_t kLargestLogFile = std::size_t{1} << 20;

}  // namespace fsr::app
