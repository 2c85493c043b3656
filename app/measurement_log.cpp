// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/measurement_log.h"

#include <algorithm>
#include <cmath>

#include "app/catalogue.h"
#include "app/number_format.h"
#include "app/setup_choices.h"

#include "app/log_parts.h"

// A row of the log and the log of rows: what a row keeps, the diameter as
// typed, rows taken, changed and deleted.

namespace fsr::app {

using namespace log_parts;

std::string log_parts::T(const Catalogue& texts, const char* source) {
  return texts.Translate("Log", source);
}

std::string log_parts::Signed(double percent, std::string_view separator) {
  std::string text = FormatFixed(percent, 2, separator);
  // Zero takes the plus as well. The sign is chosen from the value before rounding, not from the
  // formatted text.
  if (percent >= 0) text.insert(text.begin(), '+');
  return text.append(" %");
}

std::optional<double> Measurement::radius_cm() const {
  if (!diameter_cm) return std::nullopt;
  return *diameter_cm / 2;
}

// e/m = 2U / (B^2 r^2), C/kg.
std::optional<double> log_parts::SpecificCharge(const Measurement& row,
                                                std::optional<double> diameter_cm) {
  // The negated comparison also turns away a NaN diameter, which a plain `<= 0` would let through.
  // The zero field is caught here because it would be divided by below.
  if (!diameter_cm || !(*diameter_cm > 0) || row.field_tesla == 0) return std::nullopt;
  // Halving the diameter and going from centimetres to metres in one division: 10 cm gives 0.05 m.
  const double r = *diameter_cm / 200;  // metres
  // For example 200 V, 1 mT and d = 10 cm give 400 / (1e-6 * 0.0025) = 1.6e11 C/kg.
  const double q = 2.0 * row.voltage / (row.field_tesla * row.field_tesla * r * r);
  // No row's value can be infinite or undefined; a diameter that would make
  // it so was refused where it came in, and this keeps it out of every cell.
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

// Only the diameter's uncertainty can be a row's own; the other readings keep the values of the
// series. An own value of 0 counts as given and replaces the series' value, while an empty one
// does not.
ReadingUncertainties Measurement::reading(const ReadingUncertainties& series) const {
  ReadingUncertainties own = series;
  if (diameter_uncertainty_cm) own.diameter_cm = *diameter_uncertainty_cm;
  return own;
}

std::optional<double> Measurement::specific_charge() const {
  return SpecificCharge(*this, diameter_cm);
}

std::optional<double> Measurement::program_specific_charge() const {
  return SpecificCharge(*this, program_diameter_cm);
}

// Empty exactly where circle() is true, so the two must change together. The current is asked
// first: a row with neither a field nor a straight gun is explained by its missing field.
std::string_view Measurement::mark() const {
  if (current_milliamps == 0) return FSR_TR_NOOP("Log", "I = 0: kein Magnetfeld, keine Kreisbahn");
  if (angle_tenths != 0) return FSR_TR_NOOP("Log", "Winkel ≠ 0: Schraubenbahn, keine Kreisbahn");
  return {};
}

std::optional<double> Measurement::mark_met_cm() const {
  const std::optional<Apparatus> tube_apparatus = TubeApparatus(tube);
  if (!tube_apparatus || !program_diameter_cm) return std::nullopt;
  const Apparatus& a = *tube_apparatus;
  for (int k = 0; k < a.mark_count; ++k) {
    const double mark = a.mark_diameters_cm[static_cast<std::size_t>(k)];
    // Both lengths are in centimetres, so 0.1 is the millimetre: 8.06 meets a mark at 8, 8.15 does
    // not. Where two marks lie close enough, the first in the tube's order wins.
    if (std::fabs(*program_diameter_cm - mark) <= 0.1) return mark;
  }
  return std::nullopt;
}

bool Measurement::SameSeries(const Measurement& other) const {
  // The heading counts only with the earth's field on. One side's flag is enough to ask, as both
  // were just found equal.
  return tube == other.tube && field == other.field && integrator == other.integrator &&
         earth_field == other.earth_field &&
         (!earth_field || heading_degrees == other.heading_degrees);
}

// The field in tesla is not compared; the current in whole milliamperes stands for it, which
// avoids an equality test on a computed number.
bool Measurement::SamePath(const Measurement& other) const {
  return SameSeries(other) && voltage == other.voltage &&
         current_milliamps == other.current_milliamps && angle_tenths == other.angle_tenths;
}

// The decimals written after the point of a plain decimal number.
int log_parts::DecimalsOf(std::string_view number) {
  // Takes a comma or a point: "8,50" gives 2, "8." and "8" give 0. Trailing zeros count, which is
  // how the precision typed is kept.
  const std::size_t point = number.find_first_of(".,");
  return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

double log_parts::RoundedTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // 8.126 to two decimals goes over 812.6 and 813 to 8.13. Ties follow the current rounding mode,
  // by default to the even digit: 0.125 becomes 0.12.
  return std::nearbyint(value * scale) / scale;
}

std::optional<double> log_parts::StoredDiameter(double centimetres, int decimals,
                                                const Apparatus& apparatus) {
  // Rounding comes before the range check, so the limits hold for the stored value: 0.0004 becomes
  // 0 and is refused, while 20.0004 in a 20 cm bulb becomes 20 and is kept.
  const double kept = RoundedTo(centimetres, std::clamp(decimals, 0, kDiameterDecimals));
  if (!(kept > 0 && kept <= BulbDiameterCm(apparatus))) return std::nullopt;
  return kept;
}

// The fewest decimals (at most kDiameterDecimals + 1) that give `value`.
int log_parts::FewestDecimals(double value) {
  // The tolerance absorbs the binary error of decimal fractions: 8.25 stops at d = 2.
  for (int d = 0; d <= kDiameterDecimals; ++d)
    if (std::fabs(RoundedTo(value, d) - value) < 1e-9) return d;
  // One decimal more is needed for a radius, half of a diameter with three: 8.125 / 2 = 4.0625.
  // RowCells shows it in full this way.
  return kDiameterDecimals + 1;
}

namespace {

// A typed length without its unit: "14,1 cm" and "14,1cm" are 14,1 (the
// unit the field asks for); the text as it was where it ends otherwise.
std::string_view WithoutCentimetres(std::string_view text) {
  // The length test leaves a lone "cm" as it is, so that it is not mistaken for an empty field,
  // which would clear the value.
  if (text.size() > 2 && text.ends_with("cm")) return Trimmed(text.substr(0, text.size() - 2));
  return text;
}

}  // namespace

DiameterInput ParseDiameter(std::string_view text, const Apparatus& apparatus,
                            const Catalogue& texts) {
  text = Trimmed(text);
  if (text.empty()) return {.accepted = true, .centimetres = std::nullopt, .message = {}};
  std::string number(WithoutCentimetres(text));
  std::replace(number.begin(), number.end(), ',', '.');
  const std::optional<double> value = ParseDecimal(number);
  if (!value) {
    return {.accepted = false,
            .centimetres = std::nullopt,
            .message = Fill(T(texts, FSR_TR_NOOP("Log",
                                                 "„%1“ ist keine Zahl. Bitte den "
                                                 "Durchmesser in cm eingeben, z. B. 8,5.")),
                            {Quotable(text)})};
  }
  // Counted after the unit is gone, else its letters would count as decimals. "8,1264" gives 3 and
  // is stored as 8.126.
  const int decimals = std::min(DecimalsOf(number), kDiameterDecimals);
  const std::optional<double> kept = StoredDiameter(*value, decimals, apparatus);
  if (!kept) {
    const double largest = BulbDiameterCm(apparatus);
    return {.accepted = false,
            .centimetres = std::nullopt,
            .message = Fill(T(texts, FSR_TR_NOOP("Log",
                                                 "Der Durchmesser muss größer als 0 cm und "
                                                 "höchstens %1 cm sein.")),
                            {FormatGeneral(largest, 6)})};
  }
  return {.accepted = true, .centimetres = *kept, .decimals = decimals, .message = {}};
}

DiameterInput ParseDiameterUncertainty(std::string_view text, const Catalogue& texts) {
  text = Trimmed(text);
  if (text.empty()) return {.accepted = true, .centimetres = std::nullopt, .message = {}};
  std::string number(WithoutCentimetres(text));
  std::replace(number.begin(), number.end(), ',', '.');
  const std::optional<double> value = ParseDecimal(number);
  // The limit is checked before rounding, unlike a diameter's: 2.0004 is refused although it would
  // round to 2.
  if (!value || *value > kLargestDiameterUncertainty) {
    return {.accepted = false,
            .centimetres = std::nullopt,
            .message = Fill(T(texts, FSR_TR_NOOP("Log",
                                                 "„%1“ ist keine Unsicherheit des Durchmessers: "
                                                 "erlaubt sind 0 bis %2 cm, z. B. 0,2; leer gilt "
                                                 "der Wert der Messreihe.")),
                            {Quotable(text), FormatGeneral(kLargestDiameterUncertainty, 6)})};
  }
  const int decimals = std::min(DecimalsOf(number), kDiameterDecimals);
  return {.accepted = true,
          .centimetres = RoundedTo(*value, decimals),
          .decimals = decimals,
          .message = {}};
}

bool MeasurementLog::SetDiameterUncertainty(std::size_t row, std::string_view text,
                                            const Catalogue& texts) {
  // A row number beyond the log throws std::out_of_range here, before anything is changed.
  Measurement& m = rows_.at(row);
  const DiameterInput input = ParseDiameterUncertainty(text, texts);
  if (!input.accepted) {
    m.message = input.message;
    return false;
  }
  m.message.clear();
  // The decimals are compared too, since the table shows them: going from "0,2" to "0,20" is a
  // change to save. Typing the same again leaves the revision and the saved state alone.
  if (m.diameter_uncertainty_cm != input.centimetres ||
      m.diameter_uncertainty_decimals != input.decimals) {
    m.diameter_uncertainty_cm = input.centimetres;
    m.diameter_uncertainty_decimals = input.decimals;
    Changed();
  }
  return true;
}

void MeasurementLog::Take(const SimState& state, const ApparatusSliders& sliders,
                          std::optional<double> path_diameter_cm) {
  if (full()) return;
  rows_.push_back(RowFor(state, sliders, path_diameter_cm));
  Changed();
}

// Builds the row without touching the log, so it can also serve to look at a row not taken. Both
// diameters stay empty: the path's exact one is used for the expected deviation alone and is not
// stored.
Measurement MeasurementLog::RowFor(const SimState& state, const ApparatusSliders& sliders,
                                   std::optional<double> path_diameter_cm) const {
  Measurement row;
  row.voltage = state.inputs.U;
  row.current_milliamps = sliders.current_milliamps;
  row.field_tesla = static_cast<double>(state.inputs.B);
  row.angle_tenths = sliders.angle_tenth_degrees;
  row.tube = tube_;
  row.field = physics_.field;
  row.integrator = physics_.integrator;
  row.earth_field = physics_.earth.on;
  // Without the earth's field the heading stays 0, so that rows which differ only in an unused
  // heading compare equal.
  if (row.earth_field)
    row.heading_degrees =
        static_cast<int>(std::lrint(static_cast<double>(physics_.earth.heading_degrees)));
  // circle() and the physics test read the row's own members, so this must follow the assignments
  // above.
  if (path_diameter_cm && row.circle() &&
      !IsIdealPhysics(row.field, row.integrator, row.earth_field)) {
    const std::optional<double> q = SpecificCharge(row, path_diameter_cm);
    if (q) row.expected_deviation_percent = DeviationPercent(*q, SpecificCharge(apparatus_));
  }
  return row;
}

bool MeasurementLog::SetDiameter(std::size_t row, std::string_view text, const Catalogue& texts) {
  Measurement& m = rows_.at(row);
  const DiameterInput input = ParseDiameter(text, apparatus_, texts);
  if (!input.accepted) {
    m.message = input.message;
    return false;
  }
  m.message.clear();
  // As for the uncertainty, "8" retyped as "8,0" counts as a change. The message is cleared either
  // way, as it belongs to the last text typed.
  if (m.diameter_cm != input.centimetres || m.diameter_decimals != input.decimals) {
    m.diameter_cm = input.centimetres;
    m.diameter_decimals = input.decimals;
    Changed();
  }
  return true;
}

void MeasurementLog::SetMeasuredDiameter(std::size_t row, double centimetres) {
  Measurement& m = rows_.at(row);
  // The program gives its diameter to its resolution, and evaluates it so:
  // the value shown, saved and read back is the value used.
  const double shown = RoundedTo(centimetres, kProgramDiameterDecimals);
  // Compared after rounding: a repeated measurement that differs only below the shown resolution
  // does not make a saved log unsaved.
  if (m.program_diameter_cm == shown) return;
  m.program_diameter_cm = shown;
  Changed();
}

void MeasurementLog::Delete(std::size_t row) {
  // `row` must be below rows().size(), as erase checks nothing. The rows after it move up by one,
  // so indices held elsewhere, such as Evaluation::used, no longer fit.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  Changed();
}

}  // namespace fsr::app
