#include "app/measurement_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/catalogue.h"
#include "app/number_format.h"
#include "app/setup_choices.h"

#include "app/log_parts.h"

// The evaluation of the rows: e/m per row and per series, the line through
// the origin, and the texts and plot both faces show.

namespace fsr::app {

using namespace log_parts;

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

// What the ways the rows' paths were computed mean for their e/m (`all`:
// how every row evaluated was computed; `below`: a result of the designed
// stepping lies below the program's value).
void ExplainPaths(const Evaluation& all, bool below, const Catalogue& texts,
                  std::vector<std::string>& lines) {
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
  ExplainPaths(all, below, texts, lines);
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

}  // namespace fsr::app
