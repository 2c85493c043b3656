// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/measurement_log.h"

#include <algorithm>
#include <cmath>

#include "app/catalogue.h"
#include "app/form_design.h"
#include "app/number_format.h"

#include "app/log_parts.h"

// The table of rows as the faces show it and as CSV or tab-separated text.

namespace fsr::app {

using namespace log_parts;

namespace {

// A CSV cell, quoted where it holds the separator, a quote or a line break.
std::string CsvCell(const std::string& cell, char separator) {
  if (cell.find_first_of(std::string{separator} + "\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (const char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Joined(const std::vector<std::string>& cells, const std::string& separator) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += separator;
    line += cells[i];
  }
  return line;
}

}  // namespace

std::vector<std::string> ColumnTitles(const Catalogue& texts) {
  return {"U_a (V)",
          "I (A)",
          "B (mT)",
          T(texts, FSR_TR_NOOP("Log", "Winkel (°)")),
          "d (cm)",
          "Δd (cm)",
          "r (cm)",
          "e/m (10¹¹ C/kg)",
          "± (10¹¹ C/kg)",
          "± (%)",
          T(texts, FSR_TR_NOOP("Log", "d Programm (cm)")),
          T(texts, FSR_TR_NOOP("Log", "Hinweis"))};
}

std::string RowName(std::size_t row, const Catalogue& texts) {
  return Fill(texts.Translate("Log", log_text::kRow), {std::to_string(row + 1)});
}

std::string RowMessage(std::size_t row, std::string_view message, const Catalogue& texts) {
  return Fill(texts.Translate("Log", log_text::kRowMessage), {std::to_string(row + 1), message});
}

namespace {

// The quantity whose reading adds most to a row's uncertainty.
std::string_view DominantName(Term term) {
  switch (term) {
    case Term::kVoltage:
      return FSR_TR_NOOP("Log", "größter Beitrag: Spannung");
    case Term::kField:
      return FSR_TR_NOOP("Log", "größter Beitrag: Spulenstrom");
    case Term::kRadius:
      break;
  }
  return FSR_TR_NOOP("Log", "größter Beitrag: Durchmesser");
}

}  // namespace

std::vector<std::string> RowCells(const Measurement& row, const UncertaintySetup& uncertainty,
                                  std::string_view separator, const Catalogue& texts,
                                  const Hidden& hidden) {
  // The row's remarks: why it is no circle; its tube and physics, where they
  // are not the designed ones; what its physics does to e/m; the mark its
  // circle meets.
  std::string note = row.mark().empty() ? std::string() : texts.Translate("Log", row.mark());
  const auto remark = [&note](const std::string& text) {
    note.append(note.empty() ? "" : "; ").append(text);
  };
  const Measurement designed;
  // (What a test hides is left out: the tube's coils, what the physics
  // does to e/m, the mark the circle meets, the reading that weighs most.)
  if (!row.SameSeries(designed) && !hidden.coils) remark(SeriesName(row, separator, texts));
  if (row.expected_deviation_percent && !hidden.evaluation) {
    remark(Fill(T(texts, FSR_TR_NOOP("Log", "erwartete Abweichung von e/m: %1")),
                {Signed(*row.expected_deviation_percent, separator)}));
  }
  if (const std::optional<double> mark = row.mark_met_cm(); mark && !hidden.measure)
    remark(Fill(T(texts, FSR_TR_NOOP("Log", "trifft die Marke bei %1 cm")),
                {FormatFloat(*mark, separator)}));
  const std::optional<double> q = row.specific_charge();
  std::optional<RowResult> u;
  if (row.diameter_cm) {
    u = RowUncertainty(row.voltage, row.current(), row.field_tesla, *row.diameter_cm,
                       row.reading(uncertainty.reading), uncertainty.method);
  }
  // e/m to the decimals of its uncertainty rounded as taught (three at
  // least), the relative uncertainty to one decimal of a percent.
  std::string plus_minus, percent;
  int decimals_q = 3;
  if (u && u->absolute > 0) {
    const Rounded rounded = RoundAsTaught(u->value / 1e11, u->absolute / 1e11);
    decimals_q = std::max(3, rounded.decimals);
    plus_minus = FormatFixed(rounded.uncertainty, std::max(rounded.decimals, 0), separator);
    percent = FormatFixed(u->relative * 100, 1, separator);
    if (row.circle() && !hidden.evaluation)
      remark(texts.Translate("Log", DominantName(u->dominant)));
  }
  const auto diameter = [&](const std::optional<double>& d, int decimals) {
    return d ? FormatFixed(*d, decimals, separator) : std::string();
  };
  // The typed diameter with the decimals typed ("8,0" stays so), and with
  // as many more as its value needs; the radius with one more.
  const int decimals =
      row.diameter_cm ? std::max(row.diameter_decimals, FewestDecimals(*row.diameter_cm)) : 0;
  std::vector<std::string> cells = {
      FormatInt(row.voltage),
      FormatFloat(row.current(), separator),
      FormatFixed(row.field_tesla * 1000, 4, separator),
      FormatFloat(row.angle_degrees(), separator),
      diameter(row.diameter_cm, decimals),
      diameter(row.diameter_uncertainty_cm, row.diameter_uncertainty_decimals),
      diameter(row.radius_cm(),
               row.diameter_cm ? std::max(decimals, FewestDecimals(*row.radius_cm())) : 0),
      q ? FormatFixed(*q / 1e11, decimals_q, separator) : "",
      plus_minus,
      percent,
      diameter(row.program_diameter_cm, kProgramDiameterDecimals),
      note};
  const std::vector<bool> shown = ShownColumns(hidden);
  for (std::size_t c = 0; c < cells.size(); ++c)
    if (!shown[c]) cells[c].clear();
  return cells;
}

std::vector<std::vector<std::string>> TableLines(std::span<const Measurement> rows,
                                                 const Apparatus& apparatus,
                                                 const UncertaintySetup& uncertainty,
                                                 std::string_view separator, const Catalogue& texts,
                                                 const Hidden& hidden) {
  const bool gum = uncertainty.method == UncertaintyMethod::kGum;
  const ReadingUncertainties& r = uncertainty.reading;
  std::vector<std::vector<std::string>> lines = {
      {T(texts, FSR_TR_NOOP("Log", "Messunsicherheit")), gum ? "gum" : "worst-case",
       texts.Translate("Setup", gum ? FSR_TR_NOOP("Setup", "Standardunsicherheit (GUM)")
                                    : FSR_TR_NOOP("Setup", "Größtfehlerabschätzung"))},
      {std::string(kReadingNames[0]), FormatFixed(r.volts, 1, separator)},
      {std::string(kReadingNames[1]), FormatFixed(r.amperes, 3, separator)},
      {std::string(kReadingNames[2]), FormatFixed(r.diameter_cm, 2, separator)},
      {std::string(kReadingNames[3]), FormatFixed(r.coil_relative * 100, 1, separator)},
      ColumnTitles(texts)};
  // The file's last column names each row's tube and physics in words that
  // read back: the tube's id and the letters of its physics.
  lines.back().push_back(T(texts, kSetupColumn.data()));
  for (const Measurement& row : rows) {
    lines.push_back(RowCells(row, uncertainty, separator, texts, hidden));
    const std::string physics = PhysicsLetters(row);
    lines.back().push_back(row.tube + (physics.empty() ? "" : " " + physics));
  }
  if (hidden.evaluation) return lines;
  lines.emplace_back();
  lines.push_back({texts.Translate("Log", log_text::kEvaluation)});
  for (std::string& line : EvaluationLines(rows, apparatus, uncertainty, separator, texts))
    lines.push_back({std::move(line)});
  return lines;
}

std::string TableCsv(std::span<const Measurement> rows, const Apparatus& apparatus,
                     const UncertaintySetup& uncertainty, std::string_view decimal_separator,
                     const Catalogue& texts, const Hidden& hidden) {
  const char separator = decimal_separator == "," ? ';' : ',';
  std::string csv = "\xEF\xBB\xBF";  // the byte-order mark: spreadsheets then read UTF-8
  for (const std::vector<std::string>& cells :
       TableLines(rows, apparatus, uncertainty, decimal_separator, texts, hidden)) {
    std::vector<std::string> quoted;
    for (const std::string& cell : cells)
      quoted.push_back(CsvCell(cell, separator));
    csv += Joined(quoted, std::string{separator}) + "\r\n";
  }
  return csv;
}

std::string TableTabSeparated(std::span<const Measurement> rows, const Apparatus& apparatus,
                              const UncertaintySetup& uncertainty,
                              std::string_view decimal_separator, const Catalogue& texts,
                              const Hidden& hidden) {
  const auto clean = [](std::string cell) {
    std::replace_if(
        cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return cell;
  };
  std::string text;
  for (const std::vector<std::string>& cells :
       TableLines(rows, apparatus, uncertainty, decimal_separator, texts, hidden)) {
    std::vector<std::string> cleaned;
    for (const std::string& cell : cells)
      cleaned.push_back(clean(cell));
    text += Joined(cleaned, "\t") + "\n";
  }
  return text;
}

}  // namespace fsr::app
