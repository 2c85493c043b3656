#include "app/path_table.h"

#include <charconv>

namespace fsr::app {

std::string PathCsv(std::span<const PathSample> path, std::string_view decimal_separator) {
  const bool comma = decimal_separator == ",";
  const char separator = comma ? ';' : ',';
  std::string csv = std::string("t/s").append(1, separator).append("x/m").append(1, separator);
  csv.append("y/m").append(1, separator).append("z/m\r\n");
  const auto number = [&](double value) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    for (char* c = digits; c != end; ++c)
      csv += comma && *c == '.' ? ',' : *c;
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
