#include "app/measurement_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "app/catalogue.h"
#include "app/form_design.h"
#include "app/number_format.h"
#include "app/setup_choices.h"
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

bool Measurement::SameSeries(const Measurement& other) const {
  return tube == other.tube && field == other.field && integrator == other.integrator &&
         earth_field == other.earth_field &&
         (!earth_field || heading_degrees == other.heading_degrees);
}

bool Measurement::SamePath(const Measurement& other) const {
  return SameSeries(other) && voltage == other.voltage &&
         current_milliamps == other.current_milliamps && angle_tenths == other.angle_tenths;
}

namespace {

// The decimals written after the point of a plain decimal number.
int DecimalsOf(std::string_view number) {
  const std::size_t point = number.find_first_of(".,");
  return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

double RoundedTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// The fewest decimals (at most kDiameterDecimals + 1) that give `value`.
int FewestDecimals(double value) {
  for (int d = 0; d <= kDiameterDecimals; ++d)
    if (std::fabs(RoundedTo(value, d) - value) < 1e-9) return d;
  return kDiameterDecimals + 1;
}

}  // namespace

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
  const int decimals = std::min(DecimalsOf(number), kDiameterDecimals);
  const double kept = DecimalsOf(number) > kDiameterDecimals ? RoundedTo(*value, decimals) : *value;
  return {.accepted = true, .centimetres = kept, .decimals = decimals, .message = {}};
}

bool GoesOnceRound(const World& world) {
  const SimState& state = world.state;
  const Apparatus& apparatus = world.apparatus;
  if (state.B == 0) return false;
  // The time of one revolution, T = 2 pi m / (e |B|), in samples of the path.
  const double omega = SpecificCharge(apparatus) * std::fabs(static_cast<double>(state.B));
  const double sample_time =
      static_cast<double>(apparatus.time_step) * apparatus.steps_per_sample;  // seconds
  const int samples = static_cast<int>(std::ceil(2 * std::numbers::pi / omega / sample_time));
  return state.SampleCount >= samples;
}

std::optional<double> PathDiameterMetres(std::span<const PathSample> path) {
  if (path.size() < 3) return std::nullopt;
  const PathSample& gun = path.front();
  // The electron leaves the gun towards -y; the first sample at y >= 0
  // after it has left is the far side of its first half revolution.
  for (std::size_t i = 2; i < path.size(); ++i) {
    const PathSample& a = path[i - 1];
    const PathSample& b = path[i];
    if (!(a.y < 0 && b.y >= 0)) continue;
    // Between two samples the path is an arc: the circle through these two
    // and a third sample meets y = 0 where the path does. A straight line
    // between them would miss by (sample spacing)^2 / 8r, a percent of a
    // millimetre-sized circle.
    const double f = -a.y / (b.y - a.y);
    const double straight = a.x + f * (b.x - a.x);
    const PathSample& c = i + 1 < path.size() ? path[i + 1] : path[i - 2];
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (d == 0) return std::fabs(straight - gun.x);
    const double aa = a.x * a.x + a.y * a.y, bb = b.x * b.x + b.y * b.y, cc = c.x * c.x + c.y * c.y;
    const double cx = (aa * (b.y - c.y) + bb * (c.y - a.y) + cc * (a.y - b.y)) / d;
    const double cy = (aa * (c.x - b.x) + bb * (a.x - c.x) + cc * (b.x - a.x)) / d;
    const double r2 = (a.x - cx) * (a.x - cx) + (a.y - cy) * (a.y - cy);
    if (r2 < cy * cy) return std::fabs(straight - gun.x);
    const double half = std::sqrt(r2 - cy * cy);
    // Of the circle's two crossings, the one between the samples.
    const double x =
        std::fabs(cx + half - straight) < std::fabs(cx - half - straight) ? cx + half : cx - half;
    return std::fabs(x - gun.x);
  }
  return std::nullopt;
}

Evaluation Evaluate(std::span<const Measurement> rows, Diameters which) {
  std::vector<std::size_t> all(rows.size());
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = i;
  return Evaluate(rows, all, which);
}

Evaluation Evaluate(std::span<const Measurement> rows, std::span<const std::size_t> indices,
                    Diameters which) {
  Evaluation e;
  double sum = 0;
  std::vector<double> values;
  for (const std::size_t index : indices) {
    const Measurement& row = rows[index];
    const bool typed = which == Diameters::Typed;
    const std::optional<double> q = typed ? row.specific_charge() : row.program_specific_charge();
    if (!row.circle() || !q) continue;
    values.push_back(*q);
    e.used.push_back(index);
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

std::vector<std::vector<std::size_t>> SeriesOf(std::span<const Measurement> rows) {
  std::vector<std::vector<std::size_t>> series;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto same = std::find_if(series.begin(), series.end(), [&](const auto& s) {
      return rows[s.front()].SameSeries(rows[i]);
    });
    if (same == series.end())
      series.push_back({i});
    else
      same->push_back(i);
  }
  return series;
}

std::string RowNumbers(std::span<const std::size_t> indices) {
  std::string text;
  for (std::size_t i = 0; i < indices.size();) {
    std::size_t end = i;
    while (end + 1 < indices.size() && indices[end + 1] == indices[end] + 1)
      ++end;
    if (!text.empty()) text += ", ";
    text += std::to_string(indices[i] + 1);
    // Two neighbours are listed, three or more joined by a dash.
    if (end == i + 1) text += ", " + std::to_string(indices[end] + 1);
    if (end > i + 1) text += "–" + std::to_string(indices[end] + 1);
    i = end + 1;
  }
  return text;
}

double DeviationPercent(double value, double reference) {
  return (value - reference) / reference * 100;
}

std::string_view WideCircleExplanation() {
  return FSR_TR_NOOP("Log",
                     "Die simulierten Kreise fallen etwas zu weit aus: Jeder Zeitschritt der "
                     "Simulation multipliziert die Geschwindigkeit des Elektrons mit "
                     "√(1 + (ω·Δt)²), sodass die Bahn von Umlauf zu Umlauf ein wenig wächst. "
                     "Wie viel das ausmacht, steht bei jeder Zeile („erwartete Abweichung“).");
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

std::string SeriesName(const Measurement& row, std::string_view sep, const Catalogue& texts) {
  std::string name;
  const auto part = [&name](const std::string& text) {
    name.append(name.empty() ? "" : "; ").append(text);
  };
  if (row.tube != TubePresets().front().id) {
    if (const std::optional<Apparatus> a = TubeApparatus(row.tube))
      part(TubeCaption(*a, texts, sep));
    else
      part(row.tube);
  }
  if (row.field == FieldModel::kCoils) part(T(texts, FSR_TR_NOOP("Log", "wirkliches Feld")));
  if (row.integrator == Integrator::kExact) part(T(texts, FSR_TR_NOOP("Log", "exakte Bahn")));
  if (row.earth_field) {
    part(Fill(T(texts, FSR_TR_NOOP("Log", "mit Erdfeld, Ausrichtung %1°")),
              {FormatInt(row.heading_degrees)}));
  }
  return name.empty() ? T(texts, FSR_TR_NOOP("Log", "wie entworfen")) : name;
}

namespace {

// The rows a result of several uses: "5 Zeilen (1–4, 7)".
std::string RowsUsed(const Evaluation& e, const Catalogue& texts) {
  return Fill(T(texts, FSR_TR_NOOP("Log", "%1 Zeilen (%2)")),
              {FormatInt(static_cast<int>(e.used.size())), RowNumbers(e.used)});
}

// How far a result lies from the program's own value and from CODATA's.
std::string Deviations(double value, double own, std::string_view sep, const Catalogue& texts) {
  return Fill(T(texts, FSR_TR_NOOP("Log",
                                   "; Abweichung: %1 vom Wert des Programms, %2 von "
                                   "CODATA")),
              {Signed(DeviationPercent(value, own), sep),
               Signed(DeviationPercent(value, kCodataSpecificCharge), sep)});
}

// The lines of one series.
void SeriesLines(const Evaluation& e, const Evaluation& program, double own, std::string_view sep,
                 const Catalogue& texts, std::vector<std::string>& lines) {
  if (e.rows == 1) {
    lines.push_back(
        Fill(T(texts, FSR_TR_NOOP("Log", "Aus Zeile %1: e/m = %2·10¹¹ C/kg")),
             {FormatInt(static_cast<int>(e.used.front() + 1)), Eleven(*e.mean, 3, sep)}) +
        Deviations(*e.mean, own, sep, texts));
  } else if (e.rows > 1) {
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mittelwert aus %1: e/m = "
                                              "(%2 ± %3)·10¹¹ C/kg (± Standardabweichung)")),
                         {RowsUsed(e, texts), Eleven(*e.mean, 3, sep), Eleven(*e.spread, 3, sep)}));
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Steigung der Ausgleichsgeraden durch den "
                                              "Ursprung: e/m = (%1 ± %2)·10¹¹ C/kg")),
                         {Eleven(*e.slope, 3, sep), Eleven(*e.slope_error, 3, sep)}) +
                    Deviations(*e.slope, own, sep, texts));
  }
  // The program's diameters come from the path, to their shown decimals.
  const std::string resolution =
      FormatFixed(std::pow(10.0, -kProgramDiameterDecimals), kProgramDiameterDecimals, sep);
  if (program.rows == 1) {
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mit dem Durchmesser des Programms (aus der Bahn, "
                                              "auf %3 cm genau) aus Zeile %1: e/m = "
                                              "%2·10¹¹ C/kg")),
                         {FormatInt(static_cast<int>(program.used.front() + 1)),
                          Eleven(*program.slope, 3, sep), resolution}) +
                    Deviations(*program.slope, own, sep, texts));
  } else if (program.rows > 1) {
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mit den Durchmessern des Programms (aus der Bahn, "
                                              "auf %3 cm genau) aus %1: e/m = %2·10¹¹ C/kg "
                                              "(Steigung der Ausgleichsgeraden)")),
                         {RowsUsed(program, texts), Eleven(*program.slope, 3, sep), resolution}) +
                    Deviations(*program.slope, own, sep, texts));
  }
}

}  // namespace

std::vector<std::string> EvaluationLines(std::span<const Measurement> rows,
                                         const Apparatus& apparatus, std::string_view sep,
                                         const Catalogue& texts) {
  const double own = SpecificCharge(apparatus);
  std::vector<std::string> lines;
  if (rows.size() >= kMostRows) lines.push_back(LogFullText(texts));
  // The series with a result; each is named where there are several.
  std::vector<std::pair<Evaluation, Evaluation>> results;
  std::vector<std::string> names;
  for (const std::vector<std::size_t>& series : SeriesOf(rows)) {
    Evaluation typed = Evaluate(rows, series, Diameters::Typed);
    Evaluation program = Evaluate(rows, series, Diameters::Program);
    if (typed.rows == 0 && program.rows == 0) continue;
    names.push_back(SeriesName(rows[series.front()], sep, texts));
    results.emplace_back(std::move(typed), std::move(program));
  }
  const bool any_typed =
      std::any_of(results.begin(), results.end(), [](const auto& r) { return r.first.rows > 0; });
  if (!any_typed) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Noch keine Auswertung: einen Messwert übernehmen "
                                         "und seinen Durchmesser d eintragen.")));
  }
  Evaluation all;      // how the paths of every row evaluated were computed
  bool below = false;  // some result of the designed stepping lies below the program's value
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results.size() > 1)
      lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Messreihe %1: %2")),
                           {FormatInt(static_cast<int>(i + 1)), names[i]}));
    SeriesLines(results[i].first, results[i].second, own, sep, texts, lines);
    for (const Evaluation* e : {&results[i].first, &results[i].second}) {
      all.designed_steps = all.designed_steps || e->designed_steps;
      all.exact_steps = all.exact_steps || e->exact_steps;
      all.real_field = all.real_field || e->real_field;
      all.earth_field = all.earth_field || e->earth_field;
      below = below || (e->slope && *e->slope < own && e->designed_steps);
    }
  }
  const std::string quotient =
      FormatScientific(static_cast<double>(apparatus.charge), 6, sep) + " C / " +
      FormatScientific(static_cast<double>(apparatus.mass), 6, sep) + " kg";
  lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Wert des Programms: %1 = %2·10¹¹ C/kg")),
                       {quotient, Eleven(own, 5, sep)}));
  lines.push_back("CODATA 2022: e/m = " +
                  Eleven(kCodataSpecificCharge, kCodataSignificantDigits - 1, sep) + "·10¹¹ C/kg");
  // The circles of the designed stepping grow from turn to turn, so
  // diameters read off them give an e/m below the program's own; the
  // sentence explains only such a result, and only for rows stepped so.
  if (below) lines.push_back(texts.Translate("Log", WideCircleExplanation()));
  if (all.exact_steps && all.designed_steps) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Die Zeilen stammen aus beiden Bahnberechnungen: Die "
                                         "exakte dreht die Geschwindigkeit nur, ihre Kreise "
                                         "schließen sich und geben e/m des Programms; die "
                                         "entworfene weitet die Kreise je Umlauf etwas, ihr e/m "
                                         "fällt kleiner aus.")));
  }
  if (all.real_field) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Wirkliches Spulenfeld: Abseits der Mitte ist es "
                                         "schwächer, als die Formel für die Mitte sagt. Je weiter "
                                         "außen die Bahn verläuft, desto weiter wird der Kreis "
                                         "und desto kleiner kommt e/m heraus – auch bei einem "
                                         "kleinen Kreis nahe der Kanone. Um wie viel, steht bei "
                                         "jeder Zeile („erwartete Abweichung“).")));
  }
  if (all.earth_field) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Mit dem Erdfeld wirkt die Summe beider Felder: Je nach "
                                         "Ausrichtung der Röhre wird der Kreis kleiner oder "
                                         "größer und verschoben, die Bahn kippt leicht.")));
  }
  return lines;
}

LogPlot PlotOf(const Evaluation& e, const Catalogue& texts) {
  LogPlot plot;
  plot.x_title = T(texts, FSR_TR_NOOP("Log", "r²·B² in 10⁻⁹ T²·m²"));
  plot.y_title = T(texts, FSR_TR_NOOP("Log", "2·Uₐ in V"));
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

LogPlot PlotOf(std::span<const Measurement> rows, std::string_view sep, const Catalogue& texts) {
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (!rows[i].circle() || !rows[i].specific_charge()) continue;
    for (const std::vector<std::size_t>& series : SeriesOf(rows)) {
      if (!rows[series.front()].SameSeries(rows[i])) continue;
      const Evaluation e = Evaluate(rows, series, Diameters::Typed);
      LogPlot plot = PlotOf(e, texts);
      std::vector<std::string> lines;
      SeriesLines(e, Evaluation{}, SpecificCharge(DesignedApparatus()), sep, texts, lines);
      // The slope's line where there is one, else the one row's.
      plot.result = lines.back();
      return plot;
    }
  }
  return PlotOf(Evaluation{}, texts);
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
  // The row's remarks: why it is no circle; its tube and physics, where they
  // are not the designed ones; what its physics does to e/m; the mark its
  // circle meets.
  std::string note = row.mark().empty() ? std::string() : texts.Translate("Log", row.mark());
  const auto remark = [&note](const std::string& text) {
    note.append(note.empty() ? "" : "; ").append(text);
  };
  const Measurement designed;
  if (!row.SameSeries(designed)) remark(SeriesName(row, separator, texts));
  if (row.expected_deviation_percent) {
    remark(Fill(T(texts, FSR_TR_NOOP("Log", "erwartete Abweichung von e/m: %1")),
                {Signed(*row.expected_deviation_percent, separator)}));
  }
  if (const std::optional<double> mark = row.mark_met_cm())
    remark(
        Fill(T(texts, FSR_TR_NOOP("Log", "trifft die Marke bei %1 cm")), {Trim(*mark, separator)}));
  const std::optional<double> q = row.specific_charge();
  const auto diameter = [&](const std::optional<double>& d, int decimals) {
    return d ? FormatFixed(*d, decimals, separator) : std::string();
  };
  // The typed diameter with the decimals typed ("8,0" stays so), and with
  // as many more as its value needs; the radius with one more.
  const int decimals =
      row.diameter_cm ? std::max(row.diameter_decimals, FewestDecimals(*row.diameter_cm)) : 0;
  return {FormatInt(row.voltage),
          Trim(row.current(), separator),
          FormatFixed(row.field_tesla * 1000, 4, separator),
          Trim(row.angle_degrees(), separator),
          diameter(row.diameter_cm, decimals),
          diameter(row.radius_cm(),
                   row.diameter_cm ? std::max(decimals, FewestDecimals(*row.radius_cm())) : 0),
          q ? FormatFixed(*q / 1e11, 3, separator) : "",
          diameter(row.program_diameter_cm, kProgramDiameterDecimals),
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

void MeasurementLog::Take(const SimState& state, const ApparatusSliders& sliders,
                          std::optional<double> path_diameter_cm) {
  if (full()) return;
  rows_.push_back(RowFor(state, sliders, path_diameter_cm));
  changed_ = true;
}

Measurement MeasurementLog::RowFor(const SimState& state, const ApparatusSliders& sliders,
                                   std::optional<double> path_diameter_cm) const {
  Measurement row;
  row.voltage = state.U;
  row.current_milliamps = sliders.current_milliamps;
  row.field_tesla = static_cast<double>(state.B);
  row.angle_tenths = sliders.angle_tenth_degrees;
  row.tube = tube_;
  row.field = physics_.field;
  row.integrator = physics_.integrator;
  row.earth_field = physics_.earth.on;
  if (row.earth_field)
    row.heading_degrees =
        static_cast<int>(std::lrint(static_cast<double>(physics_.earth.heading_degrees)));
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
  if (m.diameter_cm != input.centimetres || m.diameter_decimals != input.decimals) {
    m.diameter_cm = input.centimetres;
    m.diameter_decimals = input.decimals;
    changed_ = true;
  }
  return true;
}

void MeasurementLog::SetMeasuredDiameter(std::size_t row, double centimetres) {
  Measurement& m = rows_.at(row);
  if (m.program_diameter_cm == centimetres) return;
  m.program_diameter_cm = centimetres;
  changed_ = true;
}

void MeasurementLog::Delete(std::size_t row) {
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  changed_ = true;
}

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
    std::string physics;
    if (row.field == FieldModel::kCoils) physics += 'c';
    if (row.integrator == Integrator::kExact) physics += 'x';
    if (row.earth_field) physics += 'e' + FormatInt(row.heading_degrees);
    const bool deviation = row.expected_deviation_percent.has_value();
    if (row.tube != TubePresets().front().id || !physics.empty() || deviation)
      kept.append(" ").append(row.tube).append(" ").append(physics.empty() ? "-" : physics);
    if (deviation) kept.append(" ").append(FormatGeneral(*row.expected_deviation_percent, 17));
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

// One kept row, or none where the line is not such a row or a value lies
// outside what a new row of its tube could hold.
std::optional<Measurement> KeptRow(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const std::size_t space = std::min(line.find(' '), line.size());
    fields.push_back(line.substr(0, space));
    line.remove_prefix(std::min(space + 1, line.size()));
  }
  // Six fields; seven with the tube; eight with its physics; nine with the
  // expected deviation.
  if (fields.size() < 6 || fields.size() > 9) return std::nullopt;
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
  // A diameter fits the row's own tube.
  const double largest = BulbDiameterCm(*apparatus);
  const auto diameter = [largest](std::string_view text, bool* ok) -> std::optional<double> {
    if (text == "-") return std::nullopt;
    const std::optional<double> v = ParseGeneral(text);
    *ok = *ok && v && *v > 0 && *v <= largest;
    return v;
  };
  Measurement row;
  const std::optional<int> volts = whole(fields[0], Id::VoltageSlider, apparatus->max_voltage);
  const std::optional<int> milliamps =
      whole(fields[1], Id::CurrentSlider, apparatus->max_current_ma);
  const std::optional<int> tenths =
      whole(fields[2], Id::AngleSlider, std::numeric_limits<int>::max());
  const std::optional<double> tesla = ParseGeneral(fields[3]);
  bool ok = volts && milliamps && tenths && tesla;
  // The field of a current the tube's coils can carry, of its sign; none
  // without a current.
  if (ok) {
    const double step = static_cast<double>(FluxDensity(*apparatus, FSR_REAL(0.001)));
    const double most = step * apparatus->max_current_ma;
    const double size = std::fabs(*tesla);
    ok = *milliamps == 0
             ? *tesla == 0
             : (*tesla > 0) == (*milliamps > 0) && size >= 0.5 * step && size <= 1.5 * most;
  }
  row.diameter_cm = diameter(fields[4], &ok);
  row.program_diameter_cm = diameter(fields[5], &ok);
  if (fields.size() == 9) {
    const std::optional<double> deviation = ParseGeneral(fields[8]);
    ok = ok && deviation && std::fabs(*deviation) < 100;
    if (ok) row.expected_deviation_percent = *deviation;
  }
  if (!ok) return std::nullopt;
  if (row.diameter_cm) {
    row.diameter_decimals = KeptDecimals(fields[4], *row.diameter_cm);
    row.diameter_cm = RoundedTo(*row.diameter_cm, row.diameter_decimals);
  }
  row.voltage = *volts;
  row.current_milliamps = *milliamps;
  row.angle_tenths = *tenths;
  row.field_tesla = *tesla;
  row.tube = tube;
  row.field = physics->field;
  row.integrator = physics->integrator;
  row.earth_field = physics->earth;
  row.heading_degrees = physics->heading;
  return row;
}

}  // namespace

KeptRows MeasurementLog::AddKept(std::string_view kept) {
  KeptRows result;
  while (!kept.empty()) {
    const std::size_t end = std::min(kept.find('\n'), kept.size());
    const std::string_view line = kept.substr(0, end);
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
  if (result.added > 0) changed_ = true;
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
  if (kept.unusable == 0 && kept.beyond_limit == 0) return {};
  const auto T = [&texts](std::string_view source) { return texts.Translate("Log", source); };
  std::string message = Fill(
      T(FSR_TR_NOOP("Log", "Wiederhergestellt: %1 von %2 Zeilen.")),
      {std::to_string(kept.added), std::to_string(kept.added + kept.unusable + kept.beyond_limit)});
  if (kept.unusable > 0) {
    message +=
        " " + Fill(T(FSR_TR_NOOP("Log", "Beschädigt oder unmöglich, daher weggelassen: %1.")),
                   {std::to_string(kept.unusable)});
  }
  if (kept.beyond_limit > 0) {
    message += " " + Fill(T(FSR_TR_NOOP("Log",
                                        "Weggelassen, weil das Protokoll höchstens %2 "
                                        "Zeilen hält: %1.")),
                          {std::to_string(kept.beyond_limit), std::to_string(kMostRows)});
  }
  return message;
}

}  // namespace fsr::app
