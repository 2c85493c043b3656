#include "app/measurement_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/catalogue.h"
#include "app/form_design.h"
#include "app/number_format.h"
#include "sim/trajectory.h"

namespace fsr::app {

namespace {

std::string Trim(double value, std::string_view separator) {
  return FormatFloat(value, separator);
}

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

// The log's own texts in the user's language.
std::string T(const Catalogue& texts, const char* source) {
  return texts.Translate("Log", source);
}


}  // namespace

std::optional<double> Measurement::radius_cm() const {
  if (!diameter_cm) return std::nullopt;
  return *diameter_cm / 2;
}

namespace {

// e/m = 2U / (B^2 r^2), C/kg.
std::optional<double> SpecificCharge(const Measurement& row, std::optional<double> diameter_cm) {
  if (!diameter_cm || row.field_tesla == 0) return std::nullopt;
  const double r = *diameter_cm / 200;  // metres
  return 2.0 * row.voltage / (row.field_tesla * row.field_tesla * r * r);
}

}  // namespace

std::optional<double> Measurement::specific_charge() const {
  return SpecificCharge(*this, diameter_cm);
}

std::optional<double> Measurement::program_specific_charge() const {
  return SpecificCharge(*this, program_diameter_cm);
}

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
    if (std::fabs(*program_diameter_cm - mark) <= 0.1) return mark;
  }
  return std::nullopt;
}

DiameterInput ParseDiameter(std::string_view text, const Apparatus& apparatus,
                            const Catalogue& texts) {
  text = Trimmed(text);
  if (text.empty()) return {.accepted = true, .centimetres = std::nullopt, .message = {}};
  std::string number(text);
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
  const double largest = BulbDiameterCm(apparatus);
  if (!(*value > 0 && *value <= largest)) {
    return {.accepted = false,
            .centimetres = std::nullopt,
            .message = Fill(T(texts, FSR_TR_NOOP("Log",
                                                 "Der Durchmesser muss größer als 0 cm und "
                                                 "höchstens %1 cm sein.")),
                            {FormatGeneral(largest, 6)})};
  }
  return {.accepted = true, .centimetres = *value, .message = {}};
}

std::optional<int> MeasuredDiameterUnits(const World& world) {
  const SimState& state = world.state;
  const Apparatus& apparatus = world.apparatus;
  if (state.B == 0) return std::nullopt;
  // The time of one revolution, T = 2 pi m / (e |B|), in samples of the path.
  const double omega = SpecificCharge(apparatus) * std::fabs(static_cast<double>(state.B));
  const double steps = 2 * std::numbers::pi / omega / static_cast<double>(apparatus.time_step);
  const int samples = static_cast<int>(std::ceil(steps / apparatus.steps_per_sample));
  if (state.SampleCount < samples) return std::nullopt;
  // The gun fires across the x axis, so the circle's extent along x, from the
  // gun exit on, is its diameter (for a helix too: it is the circle seen
  // along the field).
  int low = -state.GunOffset;
  int high = -state.GunOffset;
  for (int i = 1; i <= samples; ++i) {
    low = std::min(low, world.Beam[i].x);
    high = std::max(high, world.Beam[i].x);
  }
  return high - low;
}

Evaluation Evaluate(std::span<const Measurement> rows, Diameters which) {
  Evaluation e;
  double sum = 0;
  std::vector<double> values;
  for (const Measurement& row : rows) {
    const bool typed = which == Diameters::Typed;
    const std::optional<double> q = typed ? row.specific_charge() : row.program_specific_charge();
    if (!row.circle() || !q) continue;
    values.push_back(*q);
    sum += *q;
    e.designed_steps = e.designed_steps || row.integrator == Integrator::kDesigned;
    e.exact_steps = e.exact_steps || row.integrator == Integrator::kExact;
    e.real_field = e.real_field || row.field == FieldModel::kCoils;
    e.earth_field = e.earth_field || row.earth_field;
    const double r = (typed ? *row.diameter_cm : *row.program_diameter_cm) / 200;  // metres
    e.points.push_back({r * r * row.field_tesla * row.field_tesla, 2.0 * row.voltage});
  }
  e.rows = static_cast<int>(values.size());
  if (e.rows == 0) return e;
  e.mean = sum / e.rows;
  double xx = 0, xy = 0;
  for (const Evaluation::Point& p : e.points) {
    xx += p.x * p.x;
    xy += p.x * p.y;
  }
  e.slope = xy / xx;
  if (e.rows < 2) return e;
  double squares = 0, residuals = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    squares += (values[i] - *e.mean) * (values[i] - *e.mean);
    const double residual = e.points[i].y - *e.slope * e.points[i].x;
    residuals += residual * residual;
  }
  e.spread = std::sqrt(squares / (e.rows - 1));
  // The line has one parameter, so n - 1 degrees of freedom remain.
  e.slope_error = std::sqrt(residuals / (e.rows - 1) / xx);
  return e;
}

double DeviationPercent(double value, double reference) {
  return (value - reference) / reference * 100;
}

std::string_view WideCircleExplanation() {
  return FSR_TR_NOOP("Log",
                     "Die simulierten Kreise fallen etwas zu weit aus: Jeder Zeitschritt der "
                     "Simulation multipliziert die Geschwindigkeit des Elektrons mit "
                     "√(1 + (ω·Δt)²), sodass die Bahn von Umlauf zu Umlauf ein wenig wächst.");
}

namespace {

// A value in units of 1e11 C/kg, with `decimals` decimals.
std::string Eleven(double value, int decimals, std::string_view separator) {
  return FormatFixed(value / 1e11, decimals, separator);
}

std::string Signed(double percent, std::string_view separator) {
  std::string text = FormatFixed(percent, 2, separator);
  if (percent >= 0) text.insert(text.begin(), '+');
  return text.append(" %");
}

}  // namespace

std::vector<std::string> EvaluationLines(const Evaluation& e, const Evaluation& program,
                                         const Apparatus& apparatus, std::string_view sep,
                                         const Catalogue& texts) {
  std::vector<std::string> lines;
  if (e.rows == 0) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Noch keine Auswertung: einen Messwert übernehmen "
                                         "und seinen Durchmesser d eintragen.")));
  } else if (!e.spread) {
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Aus einer Messung: e/m = %1·10¹¹ C/kg")),
                         {Eleven(*e.mean, 3, sep)}));
  } else {
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mittelwert aus %1 Messungen: e/m = "
                                              "(%2 ± %3)·10¹¹ C/kg (± Standardabweichung)")),
                         {FormatInt(e.rows), Eleven(*e.mean, 3, sep), Eleven(*e.spread, 3, sep)}));
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Steigung der Ausgleichsgeraden durch den "
                                              "Ursprung: e/m = (%1 ± %2)·10¹¹ C/kg")),
                         {Eleven(*e.slope, 3, sep), Eleven(*e.slope_error, 3, sep)}));
  }
  if (program.slope) {
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mit den Durchmessern des Programms (Zeilen: "
                                              "%1): e/m = %2·10¹¹ C/kg (Steigung der "
                                              "Ausgleichsgeraden)")),
                         {FormatInt(program.rows), Eleven(*program.slope, 3, sep)}));
  }
  // Beside the two reference values, how far the result lies from each.
  const auto deviation = [&](double reference) -> std::string {
    if (!e.slope) return "";
    const std::string percent = Signed(DeviationPercent(*e.slope, reference), sep);
    return e.spread ? Fill(T(texts, FSR_TR_NOOP("Log", ", Abweichung der Steigung: %1")), {percent})
                    : Fill(T(texts, FSR_TR_NOOP("Log", ", Abweichung: %1")), {percent});
  };
  const double own = SpecificCharge(apparatus);
  const std::string quotient =
      FormatScientific(static_cast<double>(apparatus.charge), 6, sep) + " C / " +
      FormatScientific(static_cast<double>(apparatus.mass), 6, sep) + " kg";
  lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Wert des Programms: %1 = %2·10¹¹ C/kg")),
                       {quotient, Eleven(own, 5, sep)}) +
                  deviation(own));
  lines.push_back(
      "CODATA 2022: e/m = " + Eleven(kCodataSpecificCharge, kCodataSignificantDigits - 1, sep) +
      "·10¹¹ C/kg" + deviation(kCodataSpecificCharge));
  // The circles grow from turn to turn, so diameters read off them give an
  // e/m below the program's own; the sentence explains only such a result.
  // The circles of the designed stepping grow from turn to turn, so
  // diameters read off them give an e/m below the program's own; the
  // sentence explains only such a result, and only for rows stepped so.
  const auto low = [own](const Evaluation& x) {
    return x.slope && *x.slope < own && x.designed_steps;
  };
  if (low(e) || low(program)) lines.push_back(texts.Translate("Log", WideCircleExplanation()));
  const auto either = [&](bool Evaluation::*flag) { return e.*flag || program.*flag; };
  if (either(&Evaluation::exact_steps) && either(&Evaluation::designed_steps)) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Die Zeilen stammen aus beiden Bahnberechnungen: Die "
                                         "exakte dreht die Geschwindigkeit nur, ihre Kreise "
                                         "schließen sich und geben e/m des Programms; die "
                                         "entworfene weitet die Kreise je Umlauf etwas, ihr e/m "
                                         "fällt kleiner aus.")));
  }
  if (either(&Evaluation::real_field)) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Wirkliches Spulenfeld: Außerhalb der Mitte ist es "
                                         "schwächer, als die Formel für die Mitte sagt. Große "
                                         "Kreise werden weiter, e/m kommt zu klein heraus – "
                                         "umso mehr, je größer der Kreis.")));
  }
  if (either(&Evaluation::earth_field)) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Mit dem Erdfeld wirkt die Summe beider Felder: Je nach "
                                         "Kurs der Röhre wird der Kreis kleiner oder größer und "
                                         "verschoben, die Bahn kippt leicht.")));
  }
  return lines;
}

LogPlot PlotOf(const Evaluation& e, const Catalogue& texts) {
  LogPlot plot;
  plot.x_title = T(texts, FSR_TR_NOOP("Log", "r²·B² in 10⁻⁹ T²·m²"));
  plot.y_title = T(texts, FSR_TR_NOOP("Log", "2·U_a in V"));
  for (const Evaluation::Point& p : e.points) {
    plot.points.push_back({p.x / kPlotXUnit, p.y});
    plot.x_max = std::max(plot.x_max, p.x / kPlotXUnit);
    plot.y_max = std::max(plot.y_max, p.y);
  }
  plot.x_max *= 1.1;
  if (e.slope) {
    const double y_end = *e.slope * plot.x_max * kPlotXUnit;
    plot.line = {{0, 0}, {plot.x_max, y_end}};
    plot.y_max = std::max(plot.y_max, y_end);
  }
  plot.y_max *= 1.1;
  return plot;
}

std::vector<std::string> ColumnTitles(const Catalogue& texts) {
  return {"U_a (V)",
          "I (A)",
          "B (mT)",
          T(texts, FSR_TR_NOOP("Log", "Winkel (°)")),
          "d (cm)",
          "r (cm)",
          "e/m (10¹¹ C/kg)",
          T(texts, FSR_TR_NOOP("Log", "d Programm (cm)")),
          T(texts, FSR_TR_NOOP("Log", "Hinweis"))};
}

std::string RowName(std::size_t row, const Catalogue& texts) {
  return Fill(texts.Translate("Log", log_text::kRow), {std::to_string(row + 1)});
}

std::string RowMessage(std::size_t row, std::string_view message, const Catalogue& texts) {
  return Fill(texts.Translate("Log", log_text::kRowMessage), {std::to_string(row + 1), message});
}

std::vector<std::string> RowCells(const Measurement& row, std::string_view separator,
                                  const Catalogue& texts) {
  // The row's remarks: why it is no circle; the tube, where it is not the
  // designed one; the mark its circle meets.
  std::string note = row.mark().empty() ? std::string() : texts.Translate("Log", row.mark());
  const auto remark = [&note](const std::string& text) {
    note.append(note.empty() ? "" : "; ").append(text);
  };
  if (row.tube != TubePresets().front().id)
    remark(Fill(T(texts, FSR_TR_NOOP("Log", "Röhre %1")), {std::string(row.tube)}));
  if (row.field == FieldModel::kCoils) remark(T(texts, FSR_TR_NOOP("Log", "wirkliches Feld")));
  if (row.integrator == Integrator::kExact) remark(T(texts, FSR_TR_NOOP("Log", "exakte Bahn")));
  if (row.earth_field) remark(T(texts, FSR_TR_NOOP("Log", "mit Erdfeld")));
  if (const std::optional<double> mark = row.mark_met_cm())
    remark(
        Fill(T(texts, FSR_TR_NOOP("Log", "trifft die Marke bei %1 cm")), {Trim(*mark, separator)}));
  const std::optional<double> q = row.specific_charge();
  return {FormatInt(row.voltage),
          Trim(row.current(), separator),
          FormatFixed(row.field_tesla * 1000, 4, separator),
          Trim(row.angle_degrees(), separator),
          row.diameter_cm ? Trim(*row.diameter_cm, separator) : "",
          row.radius_cm() ? Trim(*row.radius_cm(), separator) : "",
          q ? FormatFixed(*q / 1e11, 3, separator) : "",
          row.program_diameter_cm ? Trim(*row.program_diameter_cm, separator) : "",
          note};
}

std::string TableCsv(std::span<const Measurement> rows, std::string_view decimal_separator,
                     const Catalogue& texts) {
  const char separator = decimal_separator == "," ? ';' : ',';
  std::string csv = "\xEF\xBB\xBF";  // the byte-order mark: spreadsheets then read UTF-8
  const auto line = [&](const std::vector<std::string>& cells) {
    std::vector<std::string> quoted;
    for (const std::string& cell : cells)
      quoted.push_back(CsvCell(cell, separator));
    csv += Joined(quoted, std::string{separator}) + "\r\n";
  };
  line(ColumnTitles(texts));
  for (const Measurement& row : rows)
    line(RowCells(row, decimal_separator, texts));
  return csv;
}

std::string TableTabSeparated(std::span<const Measurement> rows, std::string_view decimal_separator,
                              const Catalogue& texts) {
  const auto clean = [](std::string cell) {
    std::replace_if(
        cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return cell;
  };
  std::string text;
  const auto line = [&](const std::vector<std::string>& cells) {
    std::vector<std::string> cleaned;
    for (const std::string& cell : cells)
      cleaned.push_back(clean(cell));
    text += Joined(cleaned, "\t") + "\n";
  };
  line(ColumnTitles(texts));
  for (const Measurement& row : rows)
    line(RowCells(row, decimal_separator, texts));
  return text;
}

void MeasurementLog::Take(const SimState& state, const ApparatusSliders& sliders) {
  Measurement row;
  row.voltage = state.U;
  row.current_milliamps = sliders.current_milliamps;
  row.field_tesla = static_cast<double>(state.B);
  row.angle_tenths = sliders.angle_tenth_degrees;
  row.tube = tube_;
  row.field = physics_.field;
  row.integrator = physics_.integrator;
  row.earth_field = physics_.earth.on;
  rows_.push_back(std::move(row));
  changed_ = true;
}

bool MeasurementLog::SetDiameter(std::size_t row, std::string_view text, const Catalogue& texts) {
  Measurement& m = rows_.at(row);
  const DiameterInput input = ParseDiameter(text, apparatus_, texts);
  if (!input.accepted) {
    m.message = input.message;
    return false;
  }
  m.message.clear();
  if (m.diameter_cm != input.centimetres) {
    m.diameter_cm = input.centimetres;
    changed_ = true;
  }
  return true;
}

void MeasurementLog::SetMeasuredDiameter(std::size_t row, int units) {
  Measurement& m = rows_.at(row);
  const double centimetres = units / static_cast<double>(UnitsPerCentimetre(apparatus_));
  if (m.program_diameter_cm == centimetres) return;
  m.program_diameter_cm = centimetres;
  changed_ = true;
}

void MeasurementLog::Delete(std::size_t row) {
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  changed_ = true;
}

std::string MeasurementLog::Kept() const {
  const auto diameter = [](const std::optional<double>& d) {
    return d ? FormatGeneral(*d, 17) : std::string("-");
  };
  std::string kept;
  for (const Measurement& row : rows_) {
    kept += FormatInt(row.voltage) + " " + FormatInt(row.current_milliamps) + " " +
            FormatInt(row.angle_tenths) + " " + FormatGeneral(row.field_tesla, 17) + " " +
            diameter(row.diameter_cm) + " " + diameter(row.program_diameter_cm);
    std::string physics;
    if (row.field == FieldModel::kCoils) physics += 'c';
    if (row.integrator == Integrator::kExact) physics += 'x';
    if (row.earth_field) physics += 'e';
    if (row.tube != TubePresets().front().id || !physics.empty())
      kept.append(" ").append(row.tube).append(" ").append(physics.empty() ? "-" : physics);
    kept += "\n";
  }
  return kept;
}

bool MeasurementLog::AddKept(std::string_view kept) {
  std::vector<Measurement> added;
  while (!kept.empty()) {
    const std::size_t end = std::min(kept.find('\n'), kept.size());
    std::string_view line = kept.substr(0, end);
    kept.remove_prefix(std::min(end + 1, kept.size()));
    if (line.empty()) continue;
    std::vector<std::string_view> fields;
    while (!line.empty()) {
      const std::size_t space = std::min(line.find(' '), line.size());
      fields.push_back(line.substr(0, space));
      line.remove_prefix(std::min(space + 1, line.size()));
    }
    // Six fields, or eight with the tube and the physics (seven: the tube
    // alone).
    if (fields.size() < 6 || fields.size() > 8) return false;
    const std::string_view tube = fields.size() > 6 ? fields[6] : TubePresets().front().id;
    const std::optional<Apparatus> apparatus = TubeApparatus(tube);
    if (!apparatus) return false;
    const std::string_view physics = fields.size() == 8 ? fields[7] : "-";
    if (physics != "-" && physics.find_first_not_of("cxe") != std::string_view::npos) return false;
    // Whole numbers within the slider's range.
    const auto whole = [](std::string_view text, Id bar) -> std::optional<int> {
      const ScrollRange& range = Design(bar).range;
      const std::optional<double> v = ParseGeneral(text);
      if (!v || *v != std::floor(*v) || *v < range.min || *v > range.max) return std::nullopt;
      return static_cast<int>(*v);
    };
    // A diameter fits the row's own tube.
    const double largest = BulbDiameterCm(*apparatus);
    const auto diameter = [largest](std::string_view text, bool* ok) -> std::optional<double> {
      if (text == "-") return std::nullopt;
      const std::optional<double> v = ParseGeneral(text);
      *ok = *ok && v && *v > 0 && *v <= largest;
      return v;
    };
    Measurement row;
    const std::optional<int> volts = whole(fields[0], Id::VoltageSlider);
    const std::optional<int> milliamps = whole(fields[1], Id::CurrentSlider);
    const std::optional<int> tenths = whole(fields[2], Id::AngleSlider);
    const std::optional<double> tesla = ParseGeneral(fields[3]);
    bool ok = volts && milliamps && tenths && tesla && std::fabs(*tesla) < 1;
    row.diameter_cm = diameter(fields[4], &ok);
    row.program_diameter_cm = diameter(fields[5], &ok);
    if (!ok) return false;
    row.voltage = *volts;
    row.current_milliamps = *milliamps;
    row.angle_tenths = *tenths;
    row.field_tesla = *tesla;
    row.tube = tube;
    row.field =
        physics.find('c') != std::string_view::npos ? FieldModel::kCoils : FieldModel::kHomogeneous;
    row.integrator =
        physics.find('x') != std::string_view::npos ? Integrator::kExact : Integrator::kDesigned;
    row.earth_field = physics.find('e') != std::string_view::npos;
    added.push_back(row);
  }
  if (added.empty()) return false;
  rows_.insert(rows_.end(), added.begin(), added.end());
  changed_ = true;
  return true;
}

}  // namespace fsr::app
