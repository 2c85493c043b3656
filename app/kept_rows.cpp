// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/measurement_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/catalogue.h"
#include "app/form_design.h"
#include "app/number_format.h"
#include "app/setup_choices.h"

#include "app/log_parts.h"

// Rows kept for a later run (the page's storage) and taken back line by
// line with the checks of a new row.

namespace fsr::app {

using namespace log_parts;

// Writes measurement rows as lines of text and reads them back. Kept writes one line a row, its
// fields parted by single blanks; AddKept cuts such a text at the line ends and has KeptRow check
// each line before the row joins rows_. A line with one bad field is dropped whole and counted,
// and KeptRowsMessage tells the user from those counts. The writer and the reader share the order
// of the fields and the letters made here, such as "cxe45" for coils, exact stepping and a heading
// of 45 degrees, so a change to one needs the same change in the other.
std::string log_parts::PhysicsLetters(const Measurement& row) {
  std::string physics;
  if (row.field == FieldModel::kCoils) physics += 'c';
  if (row.integrator == Integrator::kExact) physics += 'x';
  if (row.earth_field) physics += 'e' + FormatInt(row.heading_degrees);
  return physics;
}

// Optional fields stand at the end of a line and are left off where nothing needs them, so a plain
// row of the first tube has six. Seventeen significant digits bring a double back unchanged.
std::string MeasurementLog::Kept() const {
  const auto program = [](const std::optional<double>& d) {
    return d ? FormatGeneral(*d, 17) : std::string("-");
  };
  std::string kept;
  for (const Measurement& row : rows_) {
    kept += FormatInt(row.voltage) + " " + FormatInt(row.current_milliamps) + " " +
            FormatInt(row.angle_tenths) + " " + FormatGeneral(row.field_tesla, 17) + " " +
            (row.diameter_cm ? FormatFixed(*row.diameter_cm, row.diameter_decimals, ".") : "-") +
            " " + program(row.program_diameter_cm);
    const std::string physics = PhysicsLetters(row);
    const bool deviation = row.expected_deviation_percent.has_value();
    const bool own_uncertainty = row.diameter_uncertainty_cm.has_value();
    // Fields are known by their place alone, so a later one forces those before it: a row of the
    // first tube with nothing but an expected deviation of 1.5 ends in its tube's id, "-" and
    // "1.5".
    if (row.tube != TubePresets().front().id || !physics.empty() || deviation || own_uncertainty)
      kept.append(" ").append(row.tube).append(" ").append(physics.empty() ? "-" : physics);
    if (deviation || own_uncertainty) {
      // A row with its own uncertainty but no deviation gets "-" here, which keeps the uncertainty
      // in tenth place.
      kept.append(" ").append(deviation ? FormatGeneral(*row.expected_deviation_percent, 17)
                                        : std::string("-"));
    }
    if (own_uncertainty) {
      kept.append(" ").append(
          FormatFixed(*row.diameter_uncertainty_cm, row.diameter_uncertainty_decimals, "."));
    }
    kept += "\n";
  }
  return kept;
}

namespace {

// The physics of a kept row: the letters c, x and e, the last followed by
// the heading in whole degrees (none: 0, as kept before headings were), or
// "-".
struct KeptPhysics {
  FieldModel field = FieldModel::kHomogeneous;
  Integrator integrator = Integrator::kDesigned;
  bool earth = false;
  int heading = 0;
};
// Gives nothing for a text that breaks the form, which drops the row; "-" gives the defaults.
// "ce45" is read as the letters "ce" and the heading 45.
std::optional<KeptPhysics> ParseKeptPhysics(std::string_view text) {
  KeptPhysics p;
  if (text == "-") return p;
  const std::size_t digits = std::min(text.find_first_of("0123456789"), text.size());
  const std::string_view letters = text.substr(0, digits);
  const std::string_view heading = text.substr(digits);
  if (letters.empty() || letters.find_first_not_of("cxe") != std::string_view::npos) return {};
  p.field =
      letters.find('c') != std::string_view::npos ? FieldModel::kCoils : FieldModel::kHomogeneous;
  p.integrator =
      letters.find('x') != std::string_view::npos ? Integrator::kExact : Integrator::kDesigned;
  p.earth = letters.find('e') != std::string_view::npos;
  if (!heading.empty()) {
    // A heading has to follow an e directly, so "ec45" fails. At most three digits reach
    // std::stoi, which therefore cannot overflow.
    if (letters.back() != 'e' || heading.size() > 3 ||
        heading.find_first_not_of("0123456789") != std::string_view::npos)
      return {};
    p.heading = std::stoi(std::string(heading));
    if (p.heading > kLargestHeading) return {};
  }
  return p;
}

// A kept typed diameter and its decimals: as many as were kept, or, for a
// text of more (rows kept before the decimals were), the fewest that give
// its value.
int KeptDecimals(std::string_view text, double value) {
  const int written = DecimalsOf(text);
  return written <= kDiameterDecimals ? written
                                      : std::min(FewestDecimals(value), kDiameterDecimals);
}

// The fields of a kept line, between single blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  // The views point into the line and hold no longer than its text does. Two blanks in a row give
  // an empty field, which still counts; one blank at the end adds none.
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const std::size_t space = std::min(line.find(' '), line.size());
    fields.push_back(line.substr(0, space));
    line.remove_prefix(std::min(space + 1, line.size()));
  }
  return fields;
}

}  // namespace

std::optional<double> log_parts::FieldOfCurrent(const Apparatus& apparatus, int milliamps,
                                                double tesla) {
  const double field = static_cast<double>(FluxDensity(apparatus, Amperes(milliamps)));
  // The table shows B in millitesla to four decimals.
  if (!(std::fabs(field - tesla) <= 0.5e-7 + 1e-12)) return std::nullopt;
  return field;
}

std::optional<Measurement> log_parts::KeptRow(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line);
  // Six fields; seven with the tube; eight with its physics; nine with the
  // expected deviation ("-" for none); ten with the row's own uncertainty of
  // its diameter.
  if (fields.size() < 6 || fields.size() > 10) return std::nullopt;
  const std::string_view tube = fields.size() > 6 ? fields[6] : TubePresets().front().id;
  const std::optional<Apparatus> apparatus = TubeApparatus(tube);
  if (!apparatus) return std::nullopt;
  const std::optional<KeptPhysics> physics = ParseKeptPhysics(fields.size() >= 8 ? fields[7] : "-");
  if (!physics) return std::nullopt;
  // Whole numbers within the slider's range and the tube's rating.
  const auto whole = [](std::string_view text, Id bar, int rated) -> std::optional<int> {
    const ScrollRange& range = Design(bar).range;
    const std::optional<double> v = ParseGeneral(text);
    if (!v || *v != std::floor(*v) || *v < std::max(range.min, -rated) ||
        *v > std::min(range.max, rated)) {
      return std::nullopt;
    }
    return static_cast<int>(*v);
  };
  // A diameter fits the row's own tube as it is kept: the student's to the
  // decimals it was typed with, the program's to its resolution.
  const auto diameter = [&apparatus](std::string_view text, bool typed,
                                     bool* ok) -> std::optional<double> {
    if (text == "-") return std::nullopt;
    const std::optional<double> v = ParseGeneral(text);
    std::optional<double> kept;
    if (v)
      kept = StoredDiameter(*v, typed ? KeptDecimals(text, *v) : kDiameterDecimals, *apparatus);
    *ok = *ok && kept;
    return kept;
  };
  Measurement row;
  const std::optional<int> volts = whole(fields[0], Id::VoltageSlider, apparatus->max_voltage);
  const std::optional<int> milliamps =
      whole(fields[1], Id::CurrentSlider, apparatus->max_current_ma);
  const std::optional<int> tenths =
      whole(fields[2], Id::AngleSlider, std::numeric_limits<int>::max());
  const std::optional<double> tesla = ParseGeneral(fields[3]);
  const std::optional<double> field = volts && milliamps && tenths && tesla
                                          ? FieldOfCurrent(*apparatus, *milliamps, *tesla)
                                          : std::nullopt;
  bool ok = field.has_value();
  row.diameter_cm = diameter(fields[4], true, &ok);
  row.program_diameter_cm = diameter(fields[5], false, &ok);
  if (fields.size() >= 9 && fields[8] != "-") {
    const std::optional<double> deviation = ParseGeneral(fields[8]);
    ok = ok && deviation && std::fabs(*deviation) < 100;
    if (ok) row.expected_deviation_percent = *deviation;
  }
  if (fields.size() == 10) {
    const DiameterInput own = ParseDiameterUncertainty(fields[9]);
    ok = ok && own.accepted && own.centimetres;
    row.diameter_uncertainty_cm = own.centimetres;
    row.diameter_uncertainty_decimals = own.decimals;
  }
  if (!ok) return std::nullopt;
  if (row.diameter_cm) row.diameter_decimals = KeptDecimals(fields[4], *row.diameter_cm);
  row.voltage = *volts;
  row.current_milliamps = *milliamps;
  row.angle_tenths = *tenths;
  row.field_tesla = *field;
  row.tube = tube;
  row.field = physics->field;
  row.integrator = physics->integrator;
  row.earth_field = physics->earth;
  row.heading_degrees = physics->heading;
  return row;
}

KeptRows MeasurementLog::AddKept(std::string_view kept) {
  KeptRows result;
  while (!kept.empty()) {
    const std::size_t end = std::min(kept.find('\n'), kept.size());
    std::string_view line = kept.substr(0, end);
    // Kept or copied on a system that ends its lines with CR LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    kept.remove_prefix(std::min(end + 1, kept.size()));
    if (line.empty()) continue;
    if (rows_.size() >= kMostRows) {
      ++result.beyond_limit;
      continue;
    }
    std::optional<Measurement> row = KeptRow(line);
    if (!row) {
      ++result.unusable;
      continue;
    }
    rows_.push_back(std::move(*row));
    ++result.added;
  }
  if (result.added > 0) Changed();
  return result;
}

std::string LogFullText(const Catalogue& texts) {
  return Fill(texts.Translate("Log", FSR_TR_NOOP("Log",
                                                 "Das Protokoll ist voll: Es hält "
                                                 "höchstens %1 Zeilen. Als CSV speichern "
                                                 "und Zeilen löschen, um weiter zu "
                                                 "messen.")),
              {std::to_string(kMostRows)});
}

std::string KeptRowsMessage(const KeptRows& kept, const Catalogue& texts) {
  // Silent when every line was taken back. With 5 rows added, 2 unusable and 1 beyond the limit,
  // the message starts with 5 of 8 rows.
  if (kept.unusable == 0 && kept.beyond_limit == 0) return {};
  std::string message = Fill(
      T(texts, FSR_TR_NOOP("Log", "Wiederhergestellt: %1 von %2 Zeilen.")),
      {std::to_string(kept.added), std::to_string(kept.added + kept.unusable + kept.beyond_limit)});
  if (kept.unusable > 0) {
    message.append(" ").append(
        Fill(T(texts, FSR_TR_NOOP("Log", "Beschädigt oder unmöglich, daher weggelassen: %1.")),
             {std::to_string(kept.unusable)}));
  }
  if (kept.beyond_limit > 0) {
    message.append(" ").append(
        Fill(T(texts, FSR_TR_NOOP("Log",
                                  "Weggelassen, weil das Protokoll höchstens %2 "
                                  "Zeilen hält: %1.")),
             {std::to_string(kept.beyond_limit), std::to_string(kMostRows)}));
  }
  return message;
}

}  // namespace fsr::app
