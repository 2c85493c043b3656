// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// Turns measured rows into values of e/m with uncertainties, and those into lines of text and a
// plot. EvaluationLines splits the rows into series with SeriesOf, runs Evaluate twice on each,
// for the typed and for the program's diameters, and has SeriesLines write both results. PlotOf
// shows the typed result of one series. Evaluate fills an Evaluation, and the helpers go by its
// row count: without rows there is no mean, with one row no spread. Values stay in C/kg and are
// divided by 1e11 only to be shown; the German texts go through the catalogue.
Evaluation Evaluate(std::span<const Measurement> rows, Diameters which,
                    const UncertaintySetup& uncertainty) {
  std::vector<std::size_t> all(rows.size());
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = i;
  return Evaluate(rows, all, which, uncertainty);
}

ReadingUncertainties ProgramReading(UncertaintyMethod method) {
  // The path gives the voltage and the current exactly; its diameter is
  // rounded to its shown decimals: within half of the last, spread evenly
  // (a standard uncertainty of that over √3).
  const double half = 0.5 * std::pow(10.0, -kProgramDiameterDecimals);
  // With two decimals, for instance, half a step is 0.005 cm. The maximum-error method takes that
  // limit as it is, kGum the standard uncertainty of about 0.0029 cm.
  return {.volts = 0,
          .amperes = 0,
          .diameter_cm = method == UncertaintyMethod::kGum ? half / std::sqrt(3.0) : half,
          .coil_relative = 0};
}

Evaluation Evaluate(std::span<const Measurement> rows, std::span<const std::size_t> indices,
                    Diameters which, const UncertaintySetup& uncertainty) {
  Evaluation e;
  // Set before any return, so that an evaluation without rows also knows its method.
  e.method = uncertainty.method;
  const bool typed = which == Diameters::Typed;
  const ReadingUncertainties reading = typed ? uncertainty.reading : ProgramReading(e.method);
  double sum = 0;
  std::vector<double> values;
  // The indices must lie within `rows`. They are kept in e.used as they are, counted from 0 in the
  // whole log, so that the texts can name the log's rows and not places within a series.
  for (const std::size_t index : indices) {
    const Measurement& row = rows[index];
    const std::optional<double> q = typed ? row.specific_charge() : row.program_specific_charge();
    if (!row.circle() || !q) continue;
    // The diameter is read unchecked: a row comes this far only with a specific charge, which has
    // to mean that the diameter it is computed from is there.
    const double d = typed ? *row.diameter_cm : *row.program_diameter_cm;
    // A typed diameter may carry its own uncertainty; the program's has its
    // resolution's.
    const ReadingUncertainties own = typed ? row.reading(reading) : reading;
    const std::optional<RowResult> result =
        RowUncertainty(row.voltage, row.current(), row.field_tesla, d, own, e.method);
    // A row without a result leaves before anything is stored. This keeps values, results, used,
    // bars and points equally long, with one row's data at the same place in each.
    if (!result) continue;
    values.push_back(*q);
    e.results.push_back(*result);
    e.used.push_back(index);
    sum += *q;
    // The four flags gather how the paths of the rows used came about; one such row is enough to
    // set a flag, and skipped rows do not count. The explaining sentences depend on them.
    e.designed_steps = e.designed_steps || row.integrator == Integrator::kDesigned;
    e.exact_steps = e.exact_steps || row.integrator == Integrator::kExact;
    e.real_field = e.real_field || row.field == FieldModel::kCoils;
    e.earth_field = e.earth_field || row.earth_field;
    e.bars.push_back(RowErrorBars(row.voltage, row.current(), row.field_tesla, d, own, e.method));
    e.points.push_back({e.bars.back().x, e.bars.back().y});
  }
  e.rows = static_cast<int>(values.size());
  // Without a usable row there is nothing to divide by, so mean, line and spread stay empty.
  // Readers have to check the row count first.
  if (e.rows == 0) return e;
  e.mean = sum / e.rows;
  e.mean_uncertainty = MeanUncertainty(e.results, e.method);
  e.line = SlopeUncertainty(e.bars);
  // The slope is copied out of the line where there is one; otherwise slope and slope_error stay
  // empty, and the plot draws no line.
  if (e.line) {
    e.slope = e.line->slope;
    e.slope_error = e.line->uncertainty;
  }
  if (e.rows < 2) return e;
  double squares = 0;
  for (const double value : values)
    squares += (value - *e.mean) * (value - *e.mean);
  // The sample's standard deviation, with n − 1 below the line, which is why one row returns
  // before it. For 1.70, 1.76 and 1.82 the squares add up to 0.0072, and √(0.0072 / 2) gives 0.06.
  e.spread = std::sqrt(squares / (e.rows - 1));
  return e;
}

std::string UncertaintyFormula(UncertaintyMethod method, const Catalogue& texts) {
  // Says in words what RowUncertainty, MeanUncertainty and Compare are to compute, so the text has
  // to change along with them. For 1 % in U, 1 % in I, none in k and 2 % in d, the first rule
  // gives √(1 + 4 + 16) ≈ 4.6 %, the second 1 + 2 + 4 = 7 %.
  if (method == UncertaintyMethod::kGum) {
    return T(texts, FSR_TR_NOOP("Log",
                                "Je Zeile: u(e/m)/(e/m) = √((u(U)/U)² + (2·u(B)/B)² + "
                                "(2·u(d)/d)²) mit u(B)/B = √((u(I)/I)² + (u(k)/k)²). Mittelwert: "
                                "u = √(ū² + (s/√n)²), ū der Mittelwert der Unsicherheiten der "
                                "Zeilen. Verträglich, wo der Literaturwert höchstens 2·u "
                                "entfernt ist."));
  }
  return T(texts, FSR_TR_NOOP("Log",
                              "Je Zeile: Δ(e/m)/(e/m) = ΔU/U + 2·ΔB/B + 2·Δd/d mit ΔB/B = ΔI/I + "
                              "Δk/k. Mittelwert: der größere aus dem Mittelwert der Größtfehler "
                              "der Zeilen und der größten Abweichung einer Zeile vom Mittelwert. "
                              "Verträglich, wo der Literaturwert höchstens Δ entfernt ist."));
}

std::vector<std::vector<std::size_t>> SeriesOf(std::span<const Measurement> rows) {
  std::vector<std::vector<std::size_t>> series;
  // Each row is compared with the first of every series so far and joins the first that matches,
  // else it opens a new one. Series therefore stand in the order of their first rows, are never
  // empty and hold rising indices: rows of the kinds A, B, A give {0, 2} and {1}. Callers rely on
  // front() being there.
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
  // Expects rising indices and finds one run of neighbours at a time, from i to `end`. The indices
  // 0, 1, 2, 3 and 6 become "1–4, 7", while 0 and 1 alone become "1, 2". The step for i is at the
  // end of the body, past the whole run.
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
  // Signed, negative below the reference: 1.70 against 1.76 gives about −3.4. The reference must
  // not be zero.
  return (value - reference) / reference * 100;
}

std::string_view WideCircleExplanation() {
  // Returned as the German source text; the caller translates it. The factor applies to every
  // step: with ω·Δt = 0.01 the speed grows by about 0.005 % each time, which adds up over a turn.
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
  // Only what departs from the defaults is named, so the first tube with the homogeneous field,
  // the designed stepping and no earth field falls through to the last line.
  if (row.tube != TubePresets().front().id) {
    // A tube that has no apparatus still gets a name, its bare id, so that its series can be told
    // from the others.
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

// A result in units of 1e11 C/kg with its uncertainty rounded as taught:
// "(1,756 ± 0,042) · 10¹¹ C/kg"; without an uncertainty to three decimals.
std::string Result(double value, double uncertainty, std::string_view sep) {
  // Written as a negation so that a NaN, too, takes the way without an uncertainty.
  if (!(uncertainty > 0)) return Eleven(value, 3, sep) + " · 10¹¹ C/kg";
  // Both numbers are divided first, since the rounding has to find the decimals of the figure
  // shown, not of the value in C/kg.
  return WithUncertainty(RoundAsTaught(value / 1e11, uncertainty / 1e11), sep) + " · 10¹¹ C/kg";
}

// Whether a result with its uncertainty meets the reference value, as its
// method judges: " — verträglich mit dem Literaturwert", or how many
// uncertainties away it lies. Nothing without an uncertainty.
std::string Verdict(double value, double uncertainty, UncertaintyMethod method,
                    std::string_view sep, const Catalogue& texts) {
  if (!(uncertainty > 0)) return {};
  const Comparison c = Compare(value, uncertainty, kCodataSpecificCharge, method);
  if (c.compatible) return T(texts, FSR_TR_NOOP("Log", " — verträglich mit dem Literaturwert"));
  // The sign of in_uncertainties chooses the wording and the number is shown without it: −2.6
  // reads as 2.6 uncertainties below.
  return Fill(T(texts, c.in_uncertainties < 0 ? FSR_TR_NOOP("Log",
                                                            " — nicht verträglich mit dem "
                                                            "Literaturwert: %1 Unsicherheiten "
                                                            "darunter")
                                              : FSR_TR_NOOP("Log",
                                                            " — nicht verträglich mit dem "
                                                            "Literaturwert: %1 Unsicherheiten "
                                                            "darüber")),
              {FormatFixed(std::fabs(c.in_uncertainties), 1, sep)});
}

// Where the typed result of a series lies from the reference value for its
// uncertainty: within it (0), below it (-1) or above it (+1), a sign of a
// systematic error.
int OutsideUncertainty(const Evaluation& e) {
  if (e.rows == 0 || (e.rows > 1 && !e.mean_uncertainty)) return 0;
  const double value = e.rows == 1 ? e.results.front().value : e.mean_uncertainty->mean;
  const double u = e.rows == 1 ? e.results.front().absolute : e.mean_uncertainty->uncertainty;
  if (!(u > 0) || Compare(value, u, kCodataSpecificCharge, e.method).compatible) return 0;
  return value < kCodataSpecificCharge ? -1 : 1;
}

// How the mean's uncertainty came about, in units of 1e11 C/kg at the
// result's decimals.
std::string MeanMakeUp(const Evaluation& e, std::string_view sep, const Catalogue& texts) {
  // Called for several rows only: the mean's uncertainty and the spread are read unchecked.
  const MeanResult& m = *e.mean_uncertainty;
  // The parts are shown with as many decimals as the rounded result in the line before them, so
  // that they can be compared. The lower bound of 0 matters for a large uncertainty, whose
  // rounding may end left of the decimal sign.
  const int decimals = std::max(RoundAsTaught(m.mean / 1e11, m.uncertainty / 1e11).decimals, 0);
  const auto shown = [&](double value) { return Eleven(value, decimals, sep); };
  if (e.method == UncertaintyMethod::kGum) {
    // By way of example, 0.04 from the readings and s = 0.06 over four rows, so s/√n = 0.03, make
    // √(0.04² + 0.03²) = 0.05.
    return Fill(T(texts, FSR_TR_NOOP("Log",
                                     "Standardunsicherheit des Mittelwerts aus den Ablesungen "
                                     "(%1) und der Streuung der Zeilen (s/√n = %2, s = %3), "
                                     "quadratisch addiert; in 10¹¹ C/kg")),
                {shown(m.reading), shown(m.scatter), shown(*e.spread)});
  }
  // This method takes the larger of the two parts and does not add them. The flag says which one
  // it was, and each text names that one first.
  if (m.from_scatter) {
    return Fill(T(texts, FSR_TR_NOOP("Log",
                                     "Größtfehler des Mittelwerts: die größte Abweichung einer "
                                     "Zeile vom Mittelwert (%1), größer als der aus den "
                                     "Ablesungen (%2); in 10¹¹ C/kg")),
                {shown(m.scatter), shown(m.reading)});
  }
  return Fill(T(texts, FSR_TR_NOOP("Log",
                                   "Größtfehler des Mittelwerts aus den Ablesungen (%1), größer "
                                   "als die größte Abweichung einer Zeile vom Mittelwert (%2); "
                                   "in 10¹¹ C/kg")),
              {shown(m.reading), shown(m.scatter)});
}

// The lines through the origin that meet every error bar.
std::string SlopeRange(const SlopeResult& line, std::string_view sep, const Catalogue& texts) {
  // An empty `steepest` stands for bars that no single line through the origin can meet. Where it
  // is set, `flattest` is read unchecked and so has to be set with it.
  if (!line.steepest) {
    return T(texts,
             FSR_TR_NOOP("Log", "Keine Gerade durch den Ursprung trifft alle Fehlerbalken."));
  }
  // The ends count as inside. A range from 1.70 to 1.80 holds the reference value of about 1.759,
  // one from 1.77 to 1.80 does not.
  const bool within =
      kCodataSpecificCharge >= *line.flattest && kCodataSpecificCharge <= *line.steepest;
  return Fill(T(texts, within ? FSR_TR_NOOP("Log",
                                            "Geraden durch den Ursprung, die alle Fehlerbalken "
                                            "treffen: Steigung %1 bis %2 · 10¹¹ C/kg; der "
                                            "Literaturwert liegt darin.")
                              : FSR_TR_NOOP("Log",
                                            "Geraden durch den Ursprung, die alle Fehlerbalken "
                                            "treffen: Steigung %1 bis %2 · 10¹¹ C/kg; der "
                                            "Literaturwert liegt nicht darin.")),
              {Eleven(*line.flattest, 3, sep), Eleven(*line.steepest, 3, sep)});
}

// The lines of one series.
void SeriesLines(const Evaluation& e, const Evaluation& program, double own, std::string_view sep,
                 const Catalogue& texts, std::vector<std::string>& lines) {
  if (e.rows == 1) {
    const RowResult& row = e.results.front();
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Aus Zeile %1: e/m = %2")),
                         {FormatInt(static_cast<int>(e.used.front() + 1)),
                          Result(row.value, row.absolute, sep)}) +
                    Verdict(row.value, row.absolute, e.method, sep, texts) +
                    Deviations(row.value, own, sep, texts));
  } else if (e.rows > 1 && e.mean_uncertainty && e.line && e.spread) {
    const MeanResult& m = *e.mean_uncertainty;
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Mittelwert aus %1: e/m = %2")),
                         {RowsUsed(e, texts), Result(m.mean, m.uncertainty, sep)}) +
                    Verdict(m.mean, m.uncertainty, e.method, sep, texts) +
                    Deviations(m.mean, own, sep, texts));
    lines.push_back(MeanMakeUp(e, sep, texts));
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Steigung der Ausgleichsgeraden durch den "
                                              "Ursprung: e/m = %1 (Standardunsicherheit aus den "
                                              "Abständen der Punkte von der Geraden)")),
                         {Result(*e.slope, e.slope_error.value_or(0), sep)}) +
                    Deviations(*e.slope, own, sep, texts));
    lines.push_back(SlopeRange(*e.line, sep, texts));
  }
  // The program's diameters come from the path, to their shown decimals;
  // their uncertainty is that resolution's alone.
  const std::string resolution =
      FormatFixed(std::pow(10.0, -kProgramDiameterDecimals), kProgramDiameterDecimals, sep);
  if (program.rows == 1) {
    const RowResult& row = program.results.front();
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mit dem Durchmesser des Programms (aus der Bahn, "
                                              "auf %3 cm genau) aus Zeile %1: e/m = %2")),
                         {FormatInt(static_cast<int>(program.used.front() + 1)),
                          Result(row.value, row.absolute, sep), resolution}) +
                    Deviations(row.value, own, sep, texts));
  } else if (program.rows > 1 && program.mean_uncertainty && program.slope) {
    // The line's uncertainty from the resolution: the rows' mean relative one.
    const double relative = program.mean_uncertainty->reading / program.mean_uncertainty->mean;
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log",
                                              "Mit den Durchmessern des Programms (aus der Bahn, "
                                              "auf %3 cm genau) aus %1: e/m = %2 "
                                              "(Steigung der Ausgleichsgeraden)")),
                         {RowsUsed(program, texts),
                          Result(*program.slope, *program.slope * relative, sep), resolution}) +
                    Deviations(*program.slope, own, sep, texts));
  }
}

// Where a result lies outside its uncertainty: that it points to a
// systematic error, and which of those the program knows are switched on
// for the rows concerned and push e/m that way (`below`): wider circles, from
// the designed stepping or the real field's weaker edge, give a smaller
// e/m; the earth's field either.
void SystematicLines(const Evaluation& outside, bool below, const Catalogue& texts,
                     std::vector<std::string>& lines) {
  std::vector<std::string> known;
  // e/m goes with 1/d², so a circle 1 % too wide makes it about 2 % too small. The first two
  // causes can thus explain only a result that is too low, while the earth's field is named on
  // either side.
  if (below && outside.designed_steps)
    known.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "die entworfene Bahnberechnung (ihre Kreise "
                                         "weiten sich)")));
  if (below && outside.real_field)
    known.push_back(T(texts, FSR_TR_NOOP("Log", "das wirkliche Feld der Spulen")));
  if (outside.earth_field) known.push_back(T(texts, FSR_TR_NOOP("Log", "das Erdfeld")));
  std::string line =
      T(texts, below ? FSR_TR_NOOP("Log",
                                   "Der Literaturwert liegt über dem "
                                   "Unsicherheitsbereich des Ergebnisses: Das deutet "
                                   "auf einen systematischen Fehler.")
                     : FSR_TR_NOOP("Log",
                                   "Der Literaturwert liegt unter dem "
                                   "Unsicherheitsbereich des Ergebnisses: Das deutet "
                                   "auf einen systematischen Fehler."));
  line += ' ';
  // Reached also when a cause is switched on but pushes the other way: a result that is too high
  // from designed steps without the earth's field is sent back to the readings.
  if (known.empty()) {
    line += T(texts, below ? FSR_TR_NOOP("Log",
                                         "Keiner der Fehler, die das Programm kennt, ist "
                                         "hier eingeschaltet und macht e/m kleiner: zu "
                                         "prüfen sind die Ablesungen.")
                           : FSR_TR_NOOP("Log",
                                         "Keiner der Fehler, die das Programm kennt, ist "
                                         "hier eingeschaltet und macht e/m größer: zu "
                                         "prüfen sind die Ablesungen, etwa ein zu klein "
                                         "gelesener Durchmesser."));
  } else {
    std::string list;
    for (std::size_t i = 0; i < known.size(); ++i) {
      // The last item is joined by "und", those before it by a comma: two causes read "A und B",
      // three "A, B und C".
      if (i > 0) list += i + 1 == known.size() ? T(texts, FSR_TR_NOOP("Log", " und ")) : ", ";
      list += known[i];
    }
    line += Fill(T(texts, FSR_TR_NOOP("Log",
                                      "Eingeschaltet ist, was das Programm als solchen "
                                      "Fehler kennt: %1.")),
                 {list});
  }
  lines.push_back(line);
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
  // Both flags together mean that the log mixes the two ways of stepping, perhaps in different
  // series, since `all` covers every series with a result. The reader then needs to know why their
  // e/m differ.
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
                                         const Apparatus& apparatus,
                                         const UncertaintySetup& uncertainty, std::string_view sep,
                                         const Catalogue& texts) {
  // The program's own e/m, taken from the apparatus passed in; the deviations of every series are
  // measured against it, whatever tube its rows name.
  const double own = SpecificCharge(apparatus);
  std::vector<std::string> lines;
  if (rows.size() >= kMostRows) lines.push_back(LogFullText(texts));
  // The series with a result; each is named where there are several.
  std::vector<std::pair<Evaluation, Evaluation>> results;
  std::vector<std::string> names;
  // Each series is evaluated for both kinds of diameter, and one without any result is dropped
  // here. The numbers shown later count only the series that remain. `names` and `results` grow
  // together, so one index fits both.
  for (const std::vector<std::size_t>& series : SeriesOf(rows)) {
    Evaluation typed = Evaluate(rows, series, Diameters::Typed, uncertainty);
    Evaluation program = Evaluate(rows, series, Diameters::Program, uncertainty);
    if (typed.rows == 0 && program.rows == 0) continue;
    names.push_back(SeriesName(rows[series.front()], sep, texts));
    results.emplace_back(std::move(typed), std::move(program));
  }
  const bool any_typed =
      std::any_of(results.begin(), results.end(), [](const auto& r) { return r.first.rows > 0; });
  // Not a return: rows with just the program's diameters still get their lines below, and the
  // reference values follow in any case.
  if (!any_typed) {
    lines.push_back(T(texts, FSR_TR_NOOP("Log",
                                         "Noch keine Auswertung: einen Messwert übernehmen "
                                         "und seinen Durchmesser d eintragen.")));
  }
  Evaluation all;  // how the paths of every row evaluated were computed
  // The same of the series whose typed result lies below or above the
  // reference value beyond its uncertainty.
  Evaluation below_it, above_it;
  bool below = false;  // some result of the designed stepping lies below the program's value
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results.size() > 1)
      lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Messreihe %1: %2")),
                           {FormatInt(static_cast<int>(i + 1)), names[i]}));
    SeriesLines(results[i].first, results[i].second, own, sep, texts, lines);
    // Both evaluations of a series count, typed and program's, so the explanations also appear for
    // rows without a typed diameter.
    for (const Evaluation* e : {&results[i].first, &results[i].second}) {
      all.designed_steps = all.designed_steps || e->designed_steps;
      all.exact_steps = all.exact_steps || e->exact_steps;
      all.real_field = all.real_field || e->real_field;
      all.earth_field = all.earth_field || e->earth_field;
      // Set by the slope and only where designed steps took part; a low result from exact steps
      // alone does not bring up the sentence on growing circles.
      below = below || (e->slope && *e->slope < own && e->designed_steps);
    }
    const Evaluation& typed = results[i].first;
    // A side of 0 reads as false and skips the series. The others are gathered by side; `rows`
    // then serves only to show that a side has any. Exact steps are not gathered, as
    // SystematicLines does not ask for them.
    if (const int side = OutsideUncertainty(typed)) {
      Evaluation& outside = side < 0 ? below_it : above_it;
      outside.rows += typed.rows;
      outside.designed_steps = outside.designed_steps || typed.designed_steps;
      outside.real_field = outside.real_field || typed.real_field;
      outside.earth_field = outside.earth_field || typed.earth_field;
    }
  }
  // However many series lie on one side, they share one sentence. Both sentences appear when some
  // series lie below and others above.
  if (below_it.rows > 0) SystematicLines(below_it, true, texts, lines);
  if (above_it.rows > 0) SystematicLines(above_it, false, texts, lines);
  const std::string quotient =
      FormatScientific(static_cast<double>(apparatus.charge), 6, sep) + " C / " +
      FormatScientific(static_cast<double>(apparatus.mass), 6, sep) + " kg";
  lines.push_back(Fill(T(texts, FSR_TR_NOOP("Log", "Wert des Programms: %1 = %2·10¹¹ C/kg")),
                       {quotient, Eleven(own, 5, sep)}));
  // One digit stands before the decimal sign in units of 1e11, so the decimals are one fewer than
  // the significant digits.
  lines.push_back("CODATA 2022: e/m = " +
                  Eleven(kCodataSpecificCharge, kCodataSignificantDigits - 1, sep) + "·10¹¹ C/kg");
  ExplainPaths(all, below, texts, lines);
  return lines;
}

LogPlot PlotOf(const Evaluation& e, const Catalogue& texts) {
  LogPlot plot;
  // The quantities are chosen so that the slope is e/m: 2·U = (e/m)·r²·B². At 200 V the point lies
  // at y = 400 and, for 1.759e11 C/kg, at x ≈ 2.27 in units of 10⁻⁹. The unit in the title has to
  // match kPlotXUnit.
  plot.x_title = T(texts, FSR_TR_NOOP("Log", "r²·B² in 10⁻⁹ T²·m²"));
  plot.y_title = T(texts, FSR_TR_NOOP("Log", "2·Uₐ in V"));
  for (std::size_t i = 0; i < e.points.size(); ++i) {
    const Evaluation::Point& p = e.points[i];
    // A point without a bar gets one of length zero, so that error_bars stays as long as points.
    const Evaluation::Point bar = i < e.bars.size()
                                      ? Evaluation::Point{e.bars[i].dx / kPlotXUnit, e.bars[i].dy}
                                      : Evaluation::Point{0, 0};
    plot.points.push_back({p.x / kPlotXUnit, p.y});
    plot.error_bars.push_back(bar);
    // The ends of the bars count, not just the points, so that no bar runs out of the plot.
    plot.x_max = std::max(plot.x_max, p.x / kPlotXUnit + bar.x);
    plot.y_max = std::max(plot.y_max, p.y + bar.y);
  }
  // The margin of 10 % comes before the line is computed, which therefore runs to the right edge.
  // For the largest x of 2.27 the axis ends at about 2.5.
  plot.x_max *= 1.1;
  if (e.slope) {
    // The slope is in C/kg, so the x in plot units is turned back first: 1.759e11 · 2.5e-9 gives
    // about 440 V at the right edge.
    const double y_end = *e.slope * plot.x_max * kPlotXUnit;
    plot.line = {{0, 0}, {plot.x_max, y_end}};
    // The line may end above every point, so its end raises the height before the margin at the
    // top is added: 440 becomes 484.
    plot.y_max = std::max(plot.y_max, y_end);
  }
  plot.y_max *= 1.1;
  return plot;
}

LogPlot PlotOf(std::span<const Measurement> rows, const UncertaintySetup& uncertainty,
               std::string_view sep, const Catalogue& texts) {
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (!rows[i].circle() || !rows[i].specific_charge()) continue;
    for (const std::vector<std::size_t>& series : SeriesOf(rows)) {
      if (!rows[series.front()].SameSeries(rows[i])) continue;
      const Evaluation e = Evaluate(rows, series, Diameters::Typed, uncertainty);
      LogPlot plot = PlotOf(e, texts);
      std::vector<std::string> lines;
      SeriesLines(e, Evaluation{}, SpecificCharge(DesignedApparatus()), sep, texts, lines);
      // The line's slope where there are several rows (the third line,
      // after the mean and its make-up), else the one row's e/m; none where
      // no row of the series could be evaluated.
      const std::size_t result = e.rows > 1 ? 2 : 0;
      if (result < lines.size()) plot.result = lines[result];
      return plot;
    }
  }
  return PlotOf(Evaluation{}, texts);
}

}  // namespace fsr::app
