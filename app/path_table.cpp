// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/path_table.h"

#include "app/number_format.h"

namespace fsr::app {

// Builds the table in one string, a header and then one CRLF-ended row per sample, so an empty
// path gives the header alone.
std::string PathCsv(std::span<const PathSample> path, std::string_view decimal_separator) {
  // Any separator other than "," gives decimal points and comma-separated columns.
  const bool comma = decimal_separator == ",";
  const char separator = comma ? ';' : ',';
  std::string csv = std::string("t/s").append(1, separator).append("x/m").append(1, separator);
  csv.append("y/m").append(1, separator).append("z/m\r\n");
  // The fewest digits that read back as the same double (-0.08, not
  // -0.080000000000000002).
  const auto number = [&](double value) {
    std::string digits;
    // 17 digits identify every finite double: 0.1 + 0.2 fails at 15 and 16 and ends as
    // 0.30000000000000004.
    for (int significant = 15; significant <= 17; ++significant) {
      digits = FormatGeneral(value, significant);
      if (ParseGeneral(digits) == value) break;
    }
    // The point is swapped only after the check, since ParseGeneral rejects a comma.
    for (const char c : digits)
      csv += comma && c == '.' ? ',' : c;
  };
  for (const PathSample& p : path) {
    number(p.t);
    csv += separator;
    number(p.x);
    csv += separator;
    number(p.y);
    csv += separator;
    number(p.z);
    csv += "\r\n";
  }
  return csv;
}

}  // namespace fsr::app
