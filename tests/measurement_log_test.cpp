// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log: rows, the typed diameter, the program's own diameter,
// the evaluation, the exported table and the question before closing.
#include "app/measurement_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/form1_model.h"
#include "app/log_file.h"
#include "sim/trajectory.h"
#include "tests/json.h"
#include "tests/setup_support.h"

namespace fsr::app {
namespace {

// e/m of the designed apparatus, the value the log compares with.
const double kOwn = SpecificCharge(DesignedApparatus());

// A row as a student would write it down.
Measurement Row(int volts, int milliamps, double tesla, std::optional<double> cm,
                int angle_tenths = 0) {
  Measurement m;
  m.voltage = volts;
  m.current_milliamps = milliamps;
  m.field_tesla = tesla;
  m.angle_tenths = angle_tenths;
  m.diameter_cm = cm;
  return m;
}

TEST(Evaluation, APerfectSeriesGivesTheProgramsOwnValue) {
  // Diameters from r = sqrt(2U / (e/m B^2)) with the program's e/m.
  std::vector<Measurement> rows;
  for (const auto& [volts, tesla] :
       {std::pair{150, 6e-4}, {200, 7e-4}, {250, 7.6e-4}, {300, 9e-4}, {350, 1.1e-3}}) {
    const double r = std::sqrt(2.0 * volts / (kOwn * tesla * tesla));
    rows.push_back(Row(volts, 1000, tesla, r * 200));
  }
  const Evaluation e = Evaluate(rows);
  EXPECT_EQ(e.rows, 5);
  EXPECT_NEAR(*e.mean / kOwn, 1, 1e-12);
  EXPECT_NEAR(*e.slope / kOwn, 1, 1e-12);
  EXPECT_LT(*e.spread / kOwn, 1e-12);
  EXPECT_LT(*e.slope_error / kOwn, 1e-12);
  EXPECT_NEAR(kOwn, 1.758241758e11, 1e2);
  EXPECT_NEAR(DeviationPercent(kOwn, kCodataSpecificCharge), -0.0329, 1e-4);
}

// Three rows on a 20 cm circle (r^2 = 0.01 m^2) at 1, 2 and 3 mT, so that
// x = r^2 B^2 is 1, 4 and 9 times 1e-8 T^2 m^2, and 2U is 200, 820, 1760 V.
// By hand: slope = (1*200 + 4*820 + 9*1760) / (1 + 16 + 81) * 1e8 = 19320/98
// * 1e8 C/kg; residuals 2.857, 31.429, -14.286 V, whose squares add to 1200,
// so the slope's error is sqrt(1200 / 2 / 98e-16); the rows' own e/m are
// 2.0, 2.05 and 1.9556e10 C/kg.
TEST(Evaluation, FitThroughTheOriginMeanAndSpreadByHand) {
  const std::vector<Measurement> rows = {Row(100, 1000, 1e-3, 20), Row(410, 2000, 2e-3, 20),
                                         Row(880, 3000, 3e-3, 20)};
  const Evaluation e = Evaluate(rows);
  ASSERT_EQ(e.points.size(), 3u);
  EXPECT_NEAR(e.points[1].x, 4e-8, 1e-20);
  EXPECT_EQ(e.points[1].y, 820);
  EXPECT_NEAR(*e.slope, 19320.0 / 98 * 1e8, 1);
  EXPECT_NEAR(*e.slope_error, std::sqrt(1200.0 / 2 / 98e-16), 1);
  EXPECT_NEAR(*e.mean, (2.0 + 2.05 + 1760.0 / 900) / 3 * 1e10, 1);
  EXPECT_NEAR(*e.spread, 4.72494475e8, 1e1);
}

TEST(Evaluation, OnlyCirclesWithADiameterCount) {
  const std::vector<Measurement> rows = {
      Row(250, 1100, 7.6e-4, 14), Row(250, 1100, 7.6e-4, std::nullopt),  // no diameter yet
      Row(250, 1100, 7.6e-4, 10, 300),                                   // a helix
      Row(250, 0, 0, 12),                                                // no field
  };
  const Evaluation e = Evaluate(rows);
  EXPECT_EQ(e.rows, 1);
  EXPECT_TRUE(e.mean && e.slope);
  EXPECT_FALSE(e.spread || e.slope_error);  // one row has no spread
  EXPECT_EQ(rows[0].mark(), "");
  EXPECT_NE(rows[2].mark().find("Schraubenbahn"), std::string_view::npos);
  EXPECT_NE(rows[3].mark().find("kein Magnetfeld"), std::string_view::npos);
  EXPECT_TRUE(rows[2].specific_charge());   // shown, but marked
  EXPECT_FALSE(rows[3].specific_charge());  // no field: no value at all
  EXPECT_EQ(Evaluate({}).rows, 0);
  EXPECT_FALSE(Evaluate({}).mean);
}

TEST(Evaluation, LinesAndPlotSayWhatTheEvaluationFound) {
  EXPECT_NE(EvaluationLines({}, DesignedApparatus(), {}, ",")[0].find("Noch keine Auswertung"),
            std::string::npos);
  const std::vector<Measurement> rows = {Row(100, 1000, 1e-3, 20), Row(410, 2000, 2e-3, 20),
                                         Row(880, 3000, 3e-3, 20)};
  const Evaluation e = Evaluate(rows);
  const std::vector<std::string> lines = EvaluationLines(rows, DesignedApparatus(), {}, ",");
  // Worked by hand with the standard uncertainty and the reading
  // uncertainties at their start (1 V, 0,01 A, 0,1 cm, k exact):
  // e/m per row 2,000, 2,050 and 1,9556·10¹⁰ C/kg, mean 2,00185·10¹⁰;
  // relative uncertainties √(0,01² + 0,02² + 0,01²) = 2,449 %,
  // √(0,00244² + 0,01² + 0,01²) = 1,435 %, √(0,00114² + 0,00667² + 0,01²)
  // = 1,207 %: 4,899, 2,942 and 2,361·10⁸, their mean 3,401·10⁸ (the
  // reading part); s = 4,725·10⁸, s/√3 = 2,728·10⁸; together 4,360·10⁸,
  // up to two digits 0,0044·10¹¹.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0],
            "Mittelwert aus 3 Zeilen (1–3): e/m = (0,2002 ± 0,0044) · 10¹¹ C/kg — nicht "
            "verträglich mit dem Literaturwert: 357,5 Unsicherheiten darunter; Abweichung: "
            "-88,61 % vom Wert des Programms, -88,62 % von CODATA");
  EXPECT_EQ(lines[1],
            "Standardunsicherheit des Mittelwerts aus den Ablesungen (0,0034) und der Streuung "
            "der Zeilen (s/√n = 0,0027, s = 0,0047), quadratisch addiert; in 10¹¹ C/kg");
  // The slope 1.9714e10 against 1.75824e11 and 1.75882e11.
  EXPECT_EQ(lines[2],
            "Steigung der Ausgleichsgeraden durch den Ursprung: e/m = (0,1971 ± 0,0025) · 10¹¹ "
            "C/kg (Standardunsicherheit aus den Abständen der Punkte von der Geraden); "
            "Abweichung: -88,79 % vom Wert des Programms, -88,79 % von CODATA");
  // The flattest line through the second row's box (818 V over its right
  // edge, 4,057e-8) has the slope 2,0165e10, steeper than the steepest
  // through the third's (1762 V over its left edge, 8,892e-8): 1,9816e10.
  EXPECT_EQ(lines[3], "Keine Gerade durch den Ursprung trifft alle Fehlerbalken.");
  EXPECT_EQ(
      lines[4],
      "Der Literaturwert liegt über dem Unsicherheitsbereich des Ergebnisses: Das deutet auf einen "
      "systematischen Fehler. Eingeschaltet ist, was das Programm als solchen Fehler "
      "kennt: die entworfene Bahnberechnung (ihre Kreise weiten sich).");
  EXPECT_EQ(lines[5], "Wert des Programms: 1,6·10⁻¹⁹ C / 9,1·10⁻³¹ kg = 1,75824·10¹¹ C/kg");
  EXPECT_EQ(lines[6], "CODATA 2022: e/m = 1,75882000838·10¹¹ C/kg");
  EXPECT_NE(lines[7].find("√(1 + (ω·Δt)²)"), std::string::npos);

  const LogPlot plot = PlotOf(e);
  ASSERT_EQ(plot.points.size(), 3u);
  EXPECT_NEAR(plot.points[2].x, 90, 1e-9);  // 9e-8 T^2 m^2 in units of 1e-9
  EXPECT_EQ(plot.points[2].y, 1760);
  ASSERT_EQ(plot.line.size(), 2u);
  EXPECT_EQ(plot.line[0].x, 0);
  // The last point's bar reaches 90·(1 + √(0,00667² + 0,01²)) = 91,082; a
  // tenth more room.
  ASSERT_EQ(plot.error_bars.size(), 3u);
  EXPECT_NEAR(plot.error_bars[2].x, 90 * std::hypot(0.02 / 3, 0.01), 1e-9);
  EXPECT_EQ(plot.error_bars[2].y, 2);
  EXPECT_NEAR(plot.x_max, (90 + plot.error_bars[2].x) * 1.1, 1e-9);
  EXPECT_NEAR(plot.line[1].y, 19320.0 / 98 * 1e8 * plot.x_max * 1e-9, 1e-6);
  EXPECT_GE(plot.y_max, plot.line[1].y);
  EXPECT_TRUE(PlotOf(Evaluation{}).line.empty());
}

// The program's diameters are evaluated on their own line, never mixed into
// the student's mean; the sentence on circles that come out wide appears
// only beside a result below the program's own value, which it explains.
TEST(Evaluation, TheProgramsDiametersApartAndTheWideCircleOnlyWhereItExplains) {
  const auto diameter = [](int volts, double tesla, double factor) {
    return std::sqrt(2.0 * volts / (kOwn * tesla * tesla)) * 200 * factor;
  };
  const auto has_wide = [](const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& l) { return l.find("zu weit") != std::string::npos; });
  };
  // A student who read 2 % too small: e/m comes out high, nothing to explain.
  std::vector<Measurement> rows = {Row(200, 1000, 7e-4, diameter(200, 7e-4, 0.98)),
                                   Row(300, 1000, 9e-4, diameter(300, 9e-4, 0.98))};
  Evaluation typed = Evaluate(rows);
  ASSERT_GT(*typed.slope, kOwn);
  EXPECT_FALSE(has_wide(EvaluationLines(rows, DesignedApparatus(), {}, ",")));

  // The program measures each circle 0.5 % wide: its own line, and the
  // sentence; the student's evaluation is unchanged.
  rows[0].program_diameter_cm = diameter(200, 7e-4, 1.005);
  rows[1].program_diameter_cm = diameter(300, 9e-4, 1.005);
  const Evaluation program = Evaluate(rows, Diameters::Program);
  EXPECT_EQ(program.rows, 2);
  EXPECT_NEAR(*program.slope / kOwn, 1 / (1.005 * 1.005), 1e-12);
  EXPECT_EQ(Evaluate(rows).slope, typed.slope);
  const std::vector<std::string> lines = EvaluationLines(rows, DesignedApparatus(), {}, ",");
  ASSERT_EQ(lines.size(), 8u);
  // 1/1.005^2 - 1 = -0.99 %. The diameters (13,696 and 13,047 cm) are
  // rounded to 0,001 cm: within 0,0005 cm, spread evenly, a standard
  // uncertainty of 0,000289 cm, 2·0,000289/13,696 = 4,22e-5 and /13,047 =
  // 4,43e-5 of e/m, 4,32e-5 on average: 0,0000752·10¹¹ C/kg, up to 0,000076.
  EXPECT_EQ(lines[4],
            "Mit den Durchmessern des Programms (aus der Bahn, auf 0,001 cm genau) aus 2 Zeilen "
            "(1, 2): e/m = (1,740790 ± 0,000076) · 10¹¹ C/kg "
            "(Steigung der Ausgleichsgeraden); Abweichung: -0,99 % vom Wert des Programms, "
            "-1,03 % von CODATA");
  EXPECT_TRUE(has_wide(lines));

  // A student who read 1 % too wide: the sentence explains the low result.
  for (Measurement& row : rows) {
    row.diameter_cm = *row.program_diameter_cm / 1.005 * 1.01;
    row.program_diameter_cm.reset();
  }
  EXPECT_TRUE(has_wide(EvaluationLines(rows, DesignedApparatus(), {}, ",")));
}

// A result beyond its uncertainty points to a systematic error: the lines
// name those the program knows that are switched on for its rows and push
// e/m that way (wider circles make it smaller; the earth's field either
// way), or say that none does.
TEST(Evaluation, ADeviationBeyondTheUncertaintyNamesTheErrorsThatExplainIt) {
  const auto diameter = [](int volts, double tesla, double factor) {
    return std::sqrt(2.0 * volts / (kOwn * tesla * tesla)) * 200 * factor;
  };
  struct Case {
    double factor;  // how wide the diameters were read
    FieldModel field;
    Integrator integrator;
    bool earth;
    const char* says;  // the sentence's end, or nothing
  };
  const Case cases[] = {
      {1.0, FieldModel::kHomogeneous, Integrator::kExact, false, nullptr},
      {1.03, FieldModel::kCoils, Integrator::kDesigned, false,
       "Eingeschaltet ist, was das Programm als solchen Fehler kennt: die entworfene "
       "Bahnberechnung (ihre Kreise weiten sich) und das wirkliche Feld der Spulen."},
      {1.03, FieldModel::kHomogeneous, Integrator::kExact, false,
       "Keiner der Fehler, die das Programm kennt, ist hier eingeschaltet und macht e/m "
       "kleiner: zu prüfen sind die Ablesungen."},
      {0.97, FieldModel::kCoils, Integrator::kDesigned, true,
       "Eingeschaltet ist, was das Programm als solchen Fehler kennt: das Erdfeld."},
      {0.97, FieldModel::kCoils, Integrator::kDesigned, false,
       "Keiner der Fehler, die das Programm kennt, ist hier eingeschaltet und macht e/m "
       "größer: zu prüfen sind die Ablesungen, etwa ein zu klein gelesener Durchmesser."},
  };
  // Read to a hundredth of a millimetre: an uncertainty of about 0,1 %.
  const UncertaintySetup fine{UncertaintyMethod::kGum, {0.1, 0.001, 0.001, 0}};
  for (const Case& c : cases) {
    std::vector<Measurement> rows = {Row(200, 1000, 7e-4, diameter(200, 7e-4, c.factor)),
                                     Row(300, 1000, 9e-4, diameter(300, 9e-4, c.factor))};
    for (Measurement& row : rows) {
      row.field = c.field;
      row.integrator = c.integrator;
      row.earth_field = c.earth;
    }
    const std::vector<std::string> lines = EvaluationLines(rows, DesignedApparatus(), fine, ",");
    const auto systematic = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("systematischen Fehler") != std::string::npos;
    });
    if (!c.says) {
      EXPECT_NE(lines[0].find("— verträglich mit dem Literaturwert"), std::string::npos)
          << lines[0];
      EXPECT_EQ(systematic, lines.end());
      continue;
    }
    EXPECT_NE(lines[0].find("— nicht verträglich mit dem Literaturwert"), std::string::npos)
        << lines[0];
    ASSERT_NE(systematic, lines.end()) << c.factor;
    EXPECT_TRUE(systematic->ends_with(c.says)) << *systematic;
    EXPECT_NE(systematic->find(c.factor > 1 ? "über dem Unsicherheitsbereich"
                                            : "unter dem Unsicherheitsbereich"),
              std::string::npos);
  }
}

// The lines say what the physics of the rows explains: the widening only
// for rows stepped as designed, the two steppings compared where both are
// there, the real field's and the earth's part where rows used them; the
// rows' notes name their physics, and kept rows keep it.
TEST(Evaluation, TheLinesExplainThePhysicsTheRowsWereTakenWith) {
  const auto diameter = [](int volts, double tesla, double factor) {
    return std::sqrt(2.0 * volts / (kOwn * tesla * tesla)) * 200 * factor;
  };
  const auto says = [](const std::vector<std::string>& lines, const char* part) {
    return std::any_of(lines.begin(), lines.end(),
                       [part](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  // Two exact rows read 1 % wide: low, but no widening of the steps explains it.
  std::vector<Measurement> rows = {Row(200, 1000, 7e-4, diameter(200, 7e-4, 1.01)),
                                   Row(300, 1000, 9e-4, diameter(300, 9e-4, 1.01))};
  for (Measurement& row : rows)
    row.integrator = Integrator::kExact;
  std::vector<std::string> lines = EvaluationLines(rows, DesignedApparatus(), {}, ",");
  EXPECT_FALSE(says(lines, "zu weit"));
  EXPECT_FALSE(says(lines, "beiden Bahnberechnungen"));
  // One of them stepped as designed: both sentences.
  rows[1].integrator = Integrator::kDesigned;
  lines = EvaluationLines(rows, DesignedApparatus(), {}, ",");
  EXPECT_TRUE(says(lines, "zu weit"));
  EXPECT_TRUE(says(lines, "beiden Bahnberechnungen"));
  EXPECT_FALSE(says(lines, "Wirkliches Spulenfeld"));
  // The real field and the earth's field, each where a row used it.
  rows[0].field = FieldModel::kCoils;
  rows[1].earth_field = true;
  rows[1].heading_degrees = 90;
  lines = EvaluationLines(rows, DesignedApparatus(), {}, ",");
  EXPECT_TRUE(says(lines, "Wirkliches Spulenfeld"));
  EXPECT_TRUE(says(lines, "Mit dem Erdfeld"));
  EXPECT_EQ(RowCells(rows[0], {}, ",").back(),
            "wirkliches Feld; exakte Bahn; größter Beitrag: Spulenstrom");
  EXPECT_EQ(RowCells(rows[1], {}, ",").back(),
            "mit Erdfeld, Ausrichtung 90°; größter Beitrag: Spulenstrom");

  MeasurementLog log;
  ASSERT_TRUE(
      log.AddKept("250 1100 0 0.0007616 14 - designed cx\n250 1100 0 0.0008572 14 - r150-n130 -\n"
                  "250 1100 0 0.0007616 14 -\n"));
  ASSERT_EQ(log.rows().size(), 3u);
  EXPECT_EQ(log.rows()[0].field, FieldModel::kCoils);
  EXPECT_EQ(log.rows()[0].integrator, Integrator::kExact);
  EXPECT_FALSE(log.rows()[0].earth_field);
  EXPECT_EQ(log.rows()[1].tube, "r150-n130");
  EXPECT_EQ(log.rows()[1].integrator, Integrator::kDesigned);
  MeasurementLog again;
  ASSERT_TRUE(again.AddKept(log.Kept()));
  EXPECT_EQ(again.rows(), log.rows());
  EXPECT_FALSE(again.AddKept("250 1100 0 0.0007616 14 - designed cq\n")) << "an unknown letter";
}

struct DiameterCase {
  const char* text;
  bool accepted;
  std::optional<double> centimetres;
  const char* message_part;
};

TEST(ParseDiameter, CommaOrPointWithinTheBulb) {
  const DiameterCase cases[] = {
      {"14", true, 14, ""},
      {"14,25", true, 14.25, ""},
      {" 8.5 ", true, 8.5, ""},
      {",5", true, 0.5, ""},
      {"20", true, 20, ""},
      {"", true, std::nullopt, ""},
      {"   ", true, std::nullopt, ""},
      {"20,01", false, std::nullopt, "höchstens 20 cm"},
      {"0", false, std::nullopt, "größer als 0"},
      {"0,0", false, std::nullopt, "größer als 0"},
      {"-3", false, std::nullopt, "keine Zahl"},
      {"abc", false, std::nullopt, "„abc“ ist keine Zahl"},
      {"1,2,3", false, std::nullopt, "keine Zahl"},
      {"1e1", false, std::nullopt, "keine Zahl"},
      {"14 cm", true, 14, ""},  // the field's unit, typed with it
      {"14 mm", false, std::nullopt, "keine Zahl"},
      {"cm", false, std::nullopt, "keine Zahl"},
      {",", false, std::nullopt, "keine Zahl"},
      // A long entry is quoted short, so that the message fits its window.
      {"1234567890abcdefghij1234567890abcdefghij12345", false, std::nullopt,
       "„1234567890abcdefghij1234567890abcdefghij…“ ist keine Zahl"},
  };
  for (const DiameterCase& c : cases) {
    const DiameterInput input = ParseDiameter(c.text, DesignedApparatus());
    EXPECT_EQ(input.accepted, c.accepted) << c.text;
    EXPECT_EQ(input.centimetres, c.centimetres) << c.text;
    EXPECT_NE(input.message.find(c.message_part), std::string::npos)
        << c.text << ": " << input.message;
    if (c.accepted) {
      EXPECT_EQ(input.message, "") << c.text;
    }
  }
}

// What a student may type wrong (tests/bad_readings.json, which the window's
// and the page's tests type too): each is refused with the field's message
// and the row keeps its diameter, or stored exactly as the log keeps it, to
// a hundredth of a millimetre; a kept row of it comes back or is left out
// alike. No cell, file or line of the evaluation ever shows "inf" or "nan".
TEST(BadReadings, RefusedWithTheFieldsMessageOrStoredAsKept) {
  const test::Json cases = test::ParseJson(test::ReadFile(FSR_TEST_DATA "/bad_readings.json"));
  for (const test::Json& c : cases.array()) {
    const std::string typed = c["typed"].string();
    const std::optional<double> stored =
        c["stored"].is_null() ? std::nullopt : std::optional<double>(c["stored"].number());
    Form1Model model(",");
    model.WindowActivated();
    model.TakeMeasurement();
    ASSERT_TRUE(model.SetDiameter(0, "12,5"));
    EXPECT_EQ(model.SetDiameter(0, typed), stored.has_value()) << typed;
    const Measurement& row = model.log().rows()[0];
    EXPECT_EQ(row.diameter_cm, stored ? *stored : 12.5) << typed;
    EXPECT_NE(row.message.find(c["says"].string()), std::string::npos)
        << typed << ": " << row.message;
    if (stored) {
      EXPECT_EQ(row.message, "") << typed;
    }

    const auto no_infinity = [&typed](const std::string& text) {
      for (const char* bad : {"inf", "nan", "NaN"})
        EXPECT_EQ(text.find(bad), std::string::npos) << typed << ": " << text;
    };
    const std::vector<Measurement>& rows = model.log().rows();
    const UncertaintySetup& u = model.log().uncertainty();
    for (const std::string& cell : RowCells(row, u, ","))
      no_infinity(cell);
    no_infinity(TableCsv(rows, DesignedApparatus(), u, ","));
    for (const std::string& line : EvaluationLines(rows, DesignedApparatus(), u, ","))
      no_infinity(line);
    no_infinity(PlotOf(rows, u, ",").result);

    // A number kept for a reload (or read from a file) with a decimal
    // point: the same check, the same value. (Kept lines hold numbers
    // alone, never a unit or a word.)
    if (typed.find_first_not_of("0123456789,-") != std::string::npos) continue;
    std::string point = typed;
    std::replace(point.begin(), point.end(), ',', '.');
    MeasurementLog kept;
    const KeptRows back = kept.AddKept("250 1100 0 0.0007616 " + point + " -\n");
    if (stored) {
      ASSERT_EQ(back.added, 1u) << typed;
      EXPECT_EQ(kept.rows()[0].diameter_cm, *stored) << typed;
    } else {
      EXPECT_EQ(back.unusable, 1u) << typed;
    }
  }
}

// Every evaluation, plot and text takes a series of any size, rows without
// e/m among them, in both methods, and reads no further than it has (the
// sanitizers' build runs this too).
TEST(BadReadings, SeriesOfNoneOneAndTwoRowsInBothMethods) {
  const Measurement helix = Row(250, 1100, 7.616e-4, 14.1, 150);
  const Measurement without = Row(250, 0, 0, 14.1);
  const Measurement untyped = Row(250, 1100, 7.616e-4, std::nullopt);
  const std::vector<std::vector<Measurement>> series = {
      {},
      {untyped},
      {helix, without},
      {Row(250, 1100, 7.616e-4, 14.1)},
      {Row(250, 1100, 7.616e-4, 14.1), helix},
      {Row(250, 1100, 7.616e-4, 14.1), Row(200, 1100, 7.616e-4, 12.6)},
      {Row(250, 1100, 7.616e-4, 14.1), Row(250, 1100, 7.616e-4, 14.1)},
  };
  for (const UncertaintyMethod method : {UncertaintyMethod::kGum, UncertaintyMethod::kWorstCase}) {
    UncertaintySetup u;
    u.method = method;
    for (const std::vector<Measurement>& rows : series) {
      const std::size_t circles = static_cast<std::size_t>(
          std::count_if(rows.begin(), rows.end(),
                        [](const Measurement& m) { return m.circle() && m.diameter_cm; }));
      const Evaluation e = Evaluate(rows, Diameters::Typed, u);
      EXPECT_EQ(static_cast<std::size_t>(e.rows), circles);
      const LogPlot plot = PlotOf(rows, u, ",");
      EXPECT_EQ(plot.points.size(), circles);
      EXPECT_EQ(plot.result.empty(), circles == 0);
      EXPECT_EQ(PlotOf(e).line.size(), circles > 0 ? 2u : 0u);
      const std::vector<std::string> lines = EvaluationLines(rows, DesignedApparatus(), u, ",");
      EXPECT_FALSE(lines.empty());
      const std::string csv = TableCsv(rows, DesignedApparatus(), u, ",");
      EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
      EXPECT_EQ(ReadLogFile(csv).rows.size(), rows.size()) << csv;
    }
  }
}

class MeasuredDiameter : public ::testing::Test {
 protected:
  MeasuredDiameter() { model.WindowActivated(); }

  // 2 m v / (e B) in centimetres, v from 2eU/m: the ideal circle.
  double IdealCm() const {
    const SimState& s = model.world().state;
    const double v =
        std::sqrt(s.inputs.U * static_cast<double>(DesignedApparatus().two_charge_over_mass));
    return 2 * v / (kOwn * std::fabs(static_cast<double>(s.inputs.B))) * 100;
  }
  // The velocity's turn in one designed step, omega dt.
  double TurnPerStep() const {
    return kOwn * std::fabs(static_cast<double>(model.world().state.inputs.B)) * 8e-13;
  }

  Form1Model model;
};

// At start-up (250 V, 1.1 A, 0.7616 mT) the ideal circle is 14.0038 cm
// across. The exact stepping's path is a circle, and its diameter comes out
// to ten nanometres. The designed stepping widens the speed by
// sqrt(1 + (omega dt)^2) per step: over the half turn to the far side,
// pi / (omega dt) steps, by pi omega dt / 2 = 1.7e-4 (omega dt = 1.07e-4),
// and the far side lies between the gun's radius and the widened one.
TEST_F(MeasuredDiameter, AtStartUpFourteenCentimetresToTheMicrometre) {
  const double ideal = IdealCm();
  EXPECT_NEAR(ideal, 14.0038, 1e-4);
  test::ChangeSetting(model, "integrator", "exact");
  ASSERT_TRUE(model.experiment().PathDiameterCm());
  EXPECT_NEAR(*model.experiment().PathDiameterCm(), ideal, 1e-6);
  test::ChangeSetting(model, "integrator", "designed");
  const double widening = std::numbers::pi * TurnPerStep() / 2;
  EXPECT_NEAR(widening, 1.68e-4, 1e-6);
  const double relative = *model.experiment().PathDiameterCm() / ideal - 1;
  EXPECT_GT(relative, 0);
  EXPECT_LT(relative, widening);
}

TEST_F(MeasuredDiameter, ASmallCircleAtTenVoltsAndFiveAmperes) {
  model.MoveScrollBar("ScrollBar4", 10);
  model.MoveScrollBar("ScrollBar3", 5000);
  test::ChangeSetting(model, "integrator", "exact");
  ASSERT_TRUE(model.experiment().PathDiameterCm());
  EXPECT_NEAR(IdealCm(), 0.6162, 1e-4);  // about 6 mm
  EXPECT_NEAR(*model.experiment().PathDiameterCm(), IdealCm(), 1e-6);
}

TEST_F(MeasuredDiameter, NoneWhereTheBeamDoesNotGoOnceRound) {
  const std::pair<const char*, int> settings[][2] = {
      {{"ScrollBar3", 0}, {"ScrollBar4", 250}},      // no field: a straight line
      {{"ScrollBar3", -1100}, {"ScrollBar4", 250}},  // bends the other way, leaves the bulb
      {{"ScrollBar5", 300}, {"ScrollBar4", 250}},    // a helix that leaves before one turn
      {{"ScrollBar5", 900}, {"ScrollBar4", 250}},    // along the field
      {{"ScrollBar3", 300}, {"ScrollBar4", 400}},    // a circle wider than the bulb
  };
  for (const auto& setting : settings) {
    Form1Model m;
    m.WindowActivated();
    for (const auto& [bar, position] : setting)
      m.MoveScrollBar(bar, position);
    EXPECT_FALSE(m.experiment().PathDiameterCm()) << setting[0].first << " " << setting[0].second;
    EXPECT_FALSE(m.CanMeasureDiameter());
  }
}

TEST(ExportedTable, GermanSpreadsheetsGetSemicolonsAndCommas) {
  std::vector<Measurement> rows = {Row(250, 1100, 7.616023e-4, 14.25),
                                   Row(200, -500, -3.46e-4, std::nullopt, -155)};
  rows[0].program_diameter_cm = 14.3;
  // The reading uncertainties first, the rows with e/m's uncertainty (at
  // 250 V, 1,1 A and 14,25 cm: √(0,004² + 0,01818² + 0,01404²) = 2,33 %,
  // 0,0396 up to 0,040, and each row's tube and physics in words that read
  // back; the worst case below: 2/250 + 2·(0,05/1,1 + 0,015)
  // + 2·0,2/14,25 = 15,7 %, 0,267 up to 0,27), then the evaluation.
  const std::string de = TableCsv(rows, DesignedApparatus(), {}, ",");
  EXPECT_EQ(
      de.substr(0, de.find("Auswertung")),
      "\xEF\xBB\xBF"
      "Messunsicherheit;gum;Standardunsicherheit (GUM)\r\n"
      "ΔU (V);1,0\r\nΔI (A);0,010\r\nΔd (cm);0,10\r\nΔk/k (%);0,0\r\n"
      "U_a (V);I (A);B (mT);Winkel (°);d (cm);Δd (cm);r (cm);e/m (10¹¹ C/kg);± (10¹¹ C/kg);± (%);"
      "d Programm (cm);Hinweis;Aufbau\r\n"
      "250;1,1;0,7616;0;14,25;;7,125;1,698;0,040;2,3;14,300;größter Beitrag: Spulenstrom;"
      "designed\r\n"
      "200;-0,5;-0,3460;-15,5;;;;;;;;Winkel ≠ 0: Schraubenbahn, keine Kreisbahn;designed\r\n"
      "\r\n");
  EXPECT_NE(de.find("Auswertung\r\n\"Aus Zeile 1: e/m = (1,698 ± 0,040) · 10¹¹ C/kg — verträglich "
                    "mit dem Literaturwert; Abweichung"),
            std::string::npos);
  const UncertaintySetup worst{UncertaintyMethod::kWorstCase, {2, 0.05, 0.2, 0.015}};
  const std::string en = TableCsv(rows, DesignedApparatus(), worst, ".");
  EXPECT_EQ(
      en.substr(0, en.find("Auswertung")),
      "\xEF\xBB\xBF"
      "Messunsicherheit,worst-case,Größtfehlerabschätzung\r\n"
      "ΔU (V),2.0\r\nΔI (A),0.050\r\nΔd (cm),0.20\r\nΔk/k (%),1.5\r\n"
      "U_a (V),I (A),B (mT),Winkel (°),d (cm),Δd (cm),r (cm),e/m (10¹¹ C/kg),± (10¹¹ C/kg),± (%),"
      "d Programm (cm),Hinweis,Aufbau\r\n"
      "250,1.1,0.7616,0,14.25,,7.125,1.698,0.27,15.7,14.300,größter Beitrag: Spulenstrom,"
      "designed\r\n"
      "200,-0.5,-0.3460,-15.5,,,,,,,,\"Winkel ≠ 0: Schraubenbahn, keine Kreisbahn\",designed\r\n"
      "\r\n");
  const std::string copied = TableTabSeparated(rows, DesignedApparatus(), {}, ",");
  EXPECT_EQ(copied.substr(0, copied.find("Auswertung")),
            "Messunsicherheit\tgum\tStandardunsicherheit (GUM)\n"
            "ΔU (V)\t1,0\nΔI (A)\t0,010\nΔd (cm)\t0,10\nΔk/k (%)\t0,0\n"
            "U_a (V)\tI (A)\tB (mT)\tWinkel (°)\td (cm)\tΔd (cm)\tr (cm)\te/m (10¹¹ C/kg)\t± (10¹¹ "
            "C/kg)\t"
            "± (%)\td Programm (cm)\tHinweis\tAufbau\n"
            "250\t1,1\t0,7616\t0\t14,25\t\t7,125\t1,698\t0,040\t2,3\t14,300\t"
            "größter Beitrag: Spulenstrom\tdesigned\n"
            "200\t-0,5\t-0,3460\t-15,5\t\t\t\t\t\t\t\tWinkel ≠ 0: Schraubenbahn, keine "
            "Kreisbahn\tdesigned\n"
            "\n");
}

class LogInTheModel : public ::testing::Test {
 protected:
  LogInTheModel() : model(",") { model.WindowActivated(); }
  Form1Model model;
};

// Both faces name rows alike; a message is put in whole, whatever it holds.
TEST(RowTexts, NameTheRowCountingFromOne) {
  EXPECT_EQ(RowName(0), "Zeile 1");
  EXPECT_EQ(RowMessage(2, "„%1“ ist keine Zahl."), "Zeile 3: „%1“ ist keine Zahl.");
}

TEST_F(LogInTheModel, RowsTakeThePresentApparatus) {
  EXPECT_FALSE(model.state().log_open);
  model.Click("Button9");
  EXPECT_TRUE(model.state().log_open);
  model.TakeMeasurement();
  model.MoveScrollBar("ScrollBar4", 300);
  model.MoveScrollBar("ScrollBar5", -15);
  model.TakeMeasurement();
  const auto& rows = model.log().rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].voltage, 250);
  EXPECT_EQ(rows[0].current_milliamps, 1100);
  EXPECT_EQ(rows[0].field_tesla, static_cast<double>(model.world().state.inputs.B));
  EXPECT_NEAR(rows[0].field_tesla, 7.616e-4, 1e-7);
  EXPECT_EQ(rows[1].voltage, 300);
  EXPECT_EQ(rows[1].angle_tenths, -15);
  EXPECT_FALSE(rows[1].circle());
  // The simulation goes on while the log is open.
  EXPECT_EQ(model.Text("Edit1"), "300");
  model.CloseLog();
  EXPECT_FALSE(model.state().log_open);
  EXPECT_EQ(model.log().rows().size(), 2u);
}

TEST_F(LogInTheModel, TypedDiametersAreCheckedAndCorrected) {
  model.TakeMeasurement();
  EXPECT_TRUE(model.SetDiameter(0, "14,1"));
  EXPECT_FALSE(model.SetDiameter(0, "25"));
  EXPECT_EQ(model.log().rows()[0].diameter_cm, 14.1);  // the refused value is not stored
  EXPECT_NE(model.log().rows()[0].message.find("höchstens 20 cm"), std::string::npos);
  EXPECT_TRUE(model.SetDiameter(0, "13.9"));
  EXPECT_EQ(model.log().rows()[0].diameter_cm, 13.9);
  EXPECT_EQ(model.log().rows()[0].message, "");
  model.DeleteMeasurement(0);
  EXPECT_TRUE(model.log().rows().empty());
}

TEST_F(LogInTheModel, TheProgramsDiameterGoesBesideTheStudentsNeverOverIt) {
  model.TakeMeasurement();
  ASSERT_TRUE(model.SetDiameter(0, "12,1"));
  ASSERT_TRUE(model.CanMeasureDiameter());
  model.MeasureDiameter();
  ASSERT_EQ(model.log().rows().size(), 1u);            // the same settings: the row taken
  EXPECT_EQ(model.log().rows()[0].diameter_cm, 12.1);  // the student's, as typed
  EXPECT_NEAR(*model.log().rows()[0].program_diameter_cm, 14.005, 5e-4);
  model.MoveScrollBar("ScrollBar4", 200);
  model.MeasureDiameter();  // other settings: a new row
  ASSERT_EQ(model.log().rows().size(), 2u);
  EXPECT_EQ(model.log().rows()[1].voltage, 200);
  EXPECT_FALSE(model.log().rows()[1].diameter_cm);
  EXPECT_TRUE(model.log().rows()[1].program_diameter_cm);
  // The student's evaluation has the one typed row only.
  EXPECT_EQ(Evaluate(model.log().rows()).rows, 1);
  EXPECT_EQ(Evaluate(model.log().rows(), Diameters::Program).rows, 2);
  // Typing beside it leaves the program's value.
  model.SetDiameter(1, "12,5");
  EXPECT_TRUE(model.log().rows()[1].program_diameter_cm);
  // Where the beam does not go round, nothing happens.
  model.MoveScrollBar("ScrollBar3", 0);
  model.MeasureDiameter();
  EXPECT_EQ(model.log().rows().size(), 2u);
}

// The rows kept across a reload of the page come back exactly, unsaved; text
// that is not such rows changes nothing.
TEST_F(LogInTheModel, KeptRowsComeBackExactly) {
  model.TakeMeasurement();
  ASSERT_TRUE(model.SetDiameter(0, "8,5"));
  model.MeasureDiameter();
  model.MoveScrollBar("ScrollBar5", -155);
  model.MoveScrollBar("ScrollBar3", -2187);
  model.TakeMeasurement();
  const std::string kept = model.log().Kept();
  MeasurementLog restored;
  ASSERT_TRUE(restored.AddKept(kept)) << kept;
  EXPECT_EQ(restored.rows(), model.log().rows());
  EXPECT_TRUE(restored.unsaved());
  EXPECT_EQ(restored.Kept(), kept);

  // Good rows come back, the others are counted; a value a new row of its
  // tube could not hold makes a row unusable.
  const struct {
    const char* text;
    std::size_t added, unusable;
  } cases[] = {
      {"", 0, 0},
      {"250 1100 0 0.0007616 8.5\n", 0, 1},       // a field missing
      {"250 1100 0 0.0007616 8.5 - x\n", 0, 1},   // an unknown tube
      {"450 1100 0 0.0007616 8.5 -\n", 0, 1},     // beyond the voltage slider
      {"250 1100.5 0 0.0007616 8.5 -\n", 0, 1},   // not a whole milliampere
      {"250 1100 0 0.0007616 25 -\n", 0, 1},      // wider than the bulb
      {"250 1100 0 nan 8.5 -\n", 0, 1},           // not a number
      {"250 1100 0 1e-320 8.5 -\n", 0, 1},        // no field a coil current gives
      {"250 1100 0 -0.0007616 8.5 -\n", 0, 1},    // the field against the current
      {"250 0 0 0.0007616 8.5 -\n", 0, 1},        // a field without a current
      {"250 1100 0 0.9 8.5 -\n", 0, 1},           // far beyond the coils' field
      {"250 1100 0 0.001 8.5 -\n", 0, 1},         // 1 mT is not the field of 1,1 A in these coils
      {"250 1100 0 0.0007616 0.0004 -\n", 0, 1},  // no diameter, kept to 0,001 cm
      {"250 1100 0 0.0007616 8.5 -\r\n200 1100 0 0.0007616 12.6 -\r\n", 2, 0},  // CR LF
      {"301 1100 0 0.0008572 8.5 - r150-n130 -\n", 0, 1},            // beyond the tube's 300 V
      {"300 3600 0 0.0028054 8.5 - r150-n130 -\n", 0, 1},            // beyond its coils' 3.5 A
      {"300 3500 0 0.0027275 8.5 - r150-n130 -\n", 1, 0},            // at the ratings
      {"250 1100 0 0.0007616 8.5 -\n250 1100 0 0.0007616\n", 1, 1},  // the second row broken
      {"x\n250 1100 0 0.0007616 8.5 -\ny\n", 1, 2},
  };
  for (const auto& c : cases) {
    MeasurementLog log;
    const KeptRows kept = log.AddKept(c.text);
    EXPECT_EQ(kept.added, c.added) << c.text;
    EXPECT_EQ(kept.unusable, c.unusable) << c.text;
    EXPECT_EQ(log.rows().size(), c.added) << c.text;
    EXPECT_EQ(log.unsaved(), c.added > 0) << c.text;
  }
  MeasurementLog log;
  EXPECT_EQ(KeptRowsMessage(log.AddKept("250 1100 0 0.0007616 8.5 -\n")), "");
  EXPECT_EQ(KeptRowsMessage(log.AddKept("x\n250 1100 0 0.0007616 8.5 -\ny\n")),
            "Wiederhergestellt: 1 von 3 Zeilen. Beschädigt oder unmöglich, daher weggelassen: 2.");
}

// A log holds kMostRows: no row is taken beyond them (the evaluation says
// so first, and the last row may still be measured), and kept rows fill it
// up, the rest counted.
TEST_F(LogInTheModel, TheLogHoldsALimitedNumberOfRows) {
  const std::string row = "250 1100 0 0.0007616 8.5 -\n";
  std::string kept;
  for (std::size_t i = 0; i + 1 < kMostRows; ++i)
    kept += row;
  ASSERT_EQ(model.AddKeptRows(kept).added, kMostRows - 1);
  EXPECT_TRUE(model.CanMeasureDiameter());
  model.TakeMeasurement();
  ASSERT_TRUE(model.log().full());
  EXPECT_EQ(EvaluationLines(model.log().rows(), model.world().apparatus, {}, ",").front(),
            LogFullText());
  model.TakeMeasurement();
  EXPECT_EQ(model.log().rows().size(), kMostRows);
  EXPECT_TRUE(model.CanMeasureDiameter()) << "the last row, taken on this path";
  model.MeasureDiameter();
  EXPECT_TRUE(model.log().rows().back().program_diameter_cm);
  model.MoveScrollBar("ScrollBar4", 200);
  EXPECT_FALSE(model.CanMeasureDiameter()) << "a new path needs a new row";
  model.MeasureDiameter();
  EXPECT_EQ(model.log().rows().size(), kMostRows);

  model.DeleteMeasurement(0);
  const KeptRows more = model.AddKeptRows(row + row + row);
  EXPECT_EQ(more.added, 1u);
  EXPECT_EQ(more.beyond_limit, 2u);
  EXPECT_EQ(
      KeptRowsMessage(more),
      "Wiederhergestellt: 1 von 3 Zeilen. Weggelassen, weil das Protokoll höchstens 200 Zeilen "
      "hält: 2.");
}

TEST_F(LogInTheModel, UnsavedRowsAreNotThrownAwayWithoutAsking) {
  model.Click("Button2");  // nothing to lose
  EXPECT_TRUE(model.state().closed);

  Form1Model m;
  m.WindowActivated();
  m.TakeMeasurement();
  m.Click("Button2");
  EXPECT_TRUE(m.state().asking_to_discard);
  EXPECT_FALSE(m.state().closed);
  EXPECT_EQ(m.DiscardDetail(), log_text::kDiscardDetail);
  m.AnswerDiscard(false);
  EXPECT_FALSE(m.state().asking_to_discard);
  EXPECT_FALSE(m.state().closed);
  m.LogSaved();
  m.RequestClose();  // the window's own close button
  EXPECT_TRUE(m.state().closed);

  Form1Model changed;
  changed.WindowActivated();
  changed.TakeMeasurement();
  changed.LogSaved();
  changed.SetDiameter(0, "9");  // changed after saving
  changed.RequestClose();
  EXPECT_TRUE(changed.state().asking_to_discard);
  // What is lost is what changed since the saving.
  EXPECT_EQ(changed.DiscardDetail(),
            "Die Änderungen seit dem letzten Speichern gehen beim Beenden verloren.");
  changed.AnswerDiscard(true);
  EXPECT_TRUE(changed.state().closed);
}

// What the coils' real field does to e/m, row by row, against the figures of
// an independent integration of the same field (the designed tube: -1.54 %
// at 2 cm, -0.82 % at 8 cm, -4.12 % at 17.5 cm; the school set r150-n130:
// -0.57 %, -0.58 %, -2.94 % at 12 cm). Not "the larger the circle, the
// more": a small circle near the gun runs where the field is weak too.
TEST(ExpectedDeviation, TheRealFieldRowByRow) {
  struct Case {
    const char* tube;
    double diameter_cm;  // of the ideal circle
    double percent;
  };
  const Case cases[] = {
      {"designed", 2, -1.54},  {"designed", 8, -0.82},  {"designed", 17.5, -4.12},
      {"r150-n130", 2, -0.57}, {"r150-n130", 8, -0.58}, {"r150-n130", 12, -2.94},
  };
  for (const Case& c : cases) {
    Form1Model m(",");
    m.WindowActivated();
    ASSERT_TRUE(m.experiment().SetTube(c.tube));
    test::ChangeSetting(m, "field", "coils");
    test::ChangeSetting(m, "integrator", "exact");
    // At 50 V the current that gives the ideal circle is within every
    // tube's ratings.
    const Apparatus& a = m.world().apparatus;
    const int volts = 50;
    const double v = std::sqrt(volts * static_cast<double>(a.two_charge_over_mass));
    const double tesla = v / (kOwn * c.diameter_cm / 200);
    const double per_ampere = static_cast<double>(FluxDensity(a, FSR_REAL(1.0)));
    m.MoveScrollBar(Id::VoltageSlider, volts);
    m.MoveScrollBar(Id::CurrentSlider, static_cast<int>(std::lrint(tesla / per_ampere * 1000)));
    m.TakeMeasurement();
    const std::optional<double> percent = m.log().rows().back().expected_deviation_percent;
    ASSERT_TRUE(percent) << c.tube << " " << c.diameter_cm;
    EXPECT_NEAR(*percent, c.percent, 0.03) << c.tube << " " << c.diameter_cm;
  }
}

// "Durchmesser messen" fills only a row of the same path: after a row of the
// school set, the designed tube at the same voltage, current and angle gets
// a row of its own, as do another stepping and another heading under the
// earth's field. The log evaluates each series apart and names it.
TEST_F(LogInTheModel, MeasuringFillsOnlyARowOfTheSamePathAndSeriesStayApart) {
  ASSERT_TRUE(model.experiment().SetTube("r150-n130"));
  model.MeasureDiameter();  // 250 V, 1.1 A: a circle of 12.45 cm
  ASSERT_TRUE(model.experiment().SetTube("designed"));
  model.MeasureDiameter();
  const auto& rows = model.log().rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(*rows[0].program_diameter_cm, 12.45, 0.01);  // kept, not overwritten
  EXPECT_NEAR(*rows[1].program_diameter_cm, 14.005, 5e-4);
  test::ChangeSetting(model, "integrator", "exact");
  model.MeasureDiameter();
  test::ChangeSetting(model, "earth-field", "1");
  model.MeasureDiameter();
  test::ChangeSetting(model, "heading", "90");
  model.MeasureDiameter();
  model.MeasureDiameter();  // the same path again: the last row
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4].heading_degrees, 90);
  EXPECT_FALSE(rows[0].SameSeries(rows[1]));
  EXPECT_FALSE(rows[3].SameSeries(rows[4]));

  ASSERT_TRUE(model.SetDiameter(0, "12,5"));
  ASSERT_TRUE(model.SetDiameter(1, "14,1"));
  test::ChangeSetting(model, "earth-field", "0");
  test::ChangeSetting(model, "integrator", "designed");
  model.TakeMeasurement();  // the designed series again, row 6
  ASSERT_TRUE(model.SetDiameter(5, "13,9"));
  EXPECT_EQ(SeriesOf(rows), (std::vector<std::vector<std::size_t>>{{0}, {1, 5}, {2}, {3}, {4}}));
  const std::vector<std::string> lines =
      EvaluationLines(rows, model.world().apparatus, {}, ",", model.texts());
  const auto at = [&](std::string_view start) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
           lines.begin();
  };
  const auto first = at("Messreihe 1: R = 150 mm, 130 Windungen, Kolben 16 cm");
  const auto second = at("Messreihe 2: wie entworfen");
  ASSERT_LT(second, static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_LT(first, at("Aus Zeile 1: e/m = "));
  EXPECT_LT(at("Aus Zeile 1: e/m = "), second);
  EXPECT_LT(second, at("Mittelwert aus 2 Zeilen (2, 6): e/m = "));
  EXPECT_LT(at("Messreihe 3: exakte Bahn"),
            at("Messreihe 4: exakte Bahn; mit Erdfeld, Ausrichtung 0°"));
  EXPECT_LT(at("Messreihe 5: exakte Bahn; mit Erdfeld, Ausrichtung 90°"),
            static_cast<std::ptrdiff_t>(lines.size()));
  // The plot shows the series being measured: the designed tube's two rows.
  EXPECT_EQ(PlotOf(rows, {}, ",").points.size(), 2u);
}

// "Durchmesser messen" fills the row of the path shown wherever it is in
// the log, and takes a new row only where none has that path; in a full log
// a row of the path may still be measured, none taken.
TEST_F(LogInTheModel, MeasuringFillsTheRowOfThisPathWhereverItIs) {
  model.MoveScrollBar(Id::CurrentSlider, 1500);
  model.MoveScrollBar(Id::VoltageSlider, 200);
  model.TakeMeasurement();
  model.MoveScrollBar(Id::VoltageSlider, 250);
  model.TakeMeasurement();
  model.MoveScrollBar(Id::VoltageSlider, 200);
  model.MeasureDiameter();
  const auto& rows = model.log().rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].program_diameter_cm);
  EXPECT_FALSE(rows[1].program_diameter_cm);
  model.MoveScrollBar(Id::VoltageSlider, 300);
  model.MeasureDiameter();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].voltage, 300);

  std::string kept;
  for (std::size_t i = rows.size(); i < kMostRows; ++i)
    kept += "350 1500 0 0.0010385486086503461 - -\n";
  ASSERT_EQ(model.AddKeptRows(kept).added, kMostRows - 3);
  model.MoveScrollBar(Id::VoltageSlider, 250);
  EXPECT_TRUE(model.CanMeasureDiameter());
  model.MeasureDiameter();
  EXPECT_TRUE(rows[1].program_diameter_cm);
  model.MoveScrollBar(Id::VoltageSlider, 150);
  EXPECT_FALSE(model.CanMeasureDiameter());
  model.MeasureDiameter();
  EXPECT_EQ(rows.size(), kMostRows);
  EXPECT_FALSE(rows.back().program_diameter_cm);
}

TEST(RowNumbers, RunsJoinedByADash) {
  const std::pair<std::vector<std::size_t>, const char*> cases[] = {
      {{}, ""},
      {{0}, "1"},
      {{0, 1}, "1, 2"},
      {{0, 1, 2, 3, 6}, "1–4, 7"},
      {{2, 4, 5, 6, 9, 10}, "3, 5–7, 10, 11"},
  };
  for (const auto& [indices, text] : cases)
    EXPECT_EQ(RowNumbers(indices), text);
}

// A typed "8,0" stays "8,0" (and its radius "4,0"), also across a reload; a
// row's heading and expected deviation come back; rows kept before there
// were decimals and headings read as they were meant.
TEST_F(LogInTheModel, KeptRowsKeepTheDecimalsTheHeadingAndTheDeviation) {
  test::ChangeSetting(model, "earth-field", "1");
  test::ChangeSetting(model, "heading", "90");
  model.TakeMeasurement();
  ASSERT_TRUE(model.SetDiameter(0, "8,0"));
  const auto& row = model.log().rows()[0];
  EXPECT_EQ(RowCells(row, {}, ",")[4], "8,0");
  EXPECT_EQ(RowCells(row, {}, ",")[6], "4,0");
  ASSERT_TRUE(row.expected_deviation_percent);
  EXPECT_NE(model.log().Kept().find(" designed e90 "), std::string::npos) << model.log().Kept();
  // A second row with its own uncertainty of the diameter, last on its line.
  test::ChangeSetting(model, "earth-field", "0");
  model.TakeMeasurement();
  ASSERT_TRUE(model.SetDiameterUncertainty(1, "0,25"));
  EXPECT_TRUE(model.log().Kept().ends_with(" 0.25\n")) << model.log().Kept();
  MeasurementLog restored;
  ASSERT_TRUE(restored.AddKept(model.log().Kept()));
  EXPECT_EQ(restored.rows(), model.log().rows());
  EXPECT_EQ(RowCells(restored.rows()[0], {}, ",")[4], "8,0");
  EXPECT_EQ(RowCells(restored.rows()[1], {}, ",")[5], "0,25");

  MeasurementLog old;
  ASSERT_TRUE(old.AddKept("250 1100 0 0.0007616 14.099999999999999 - designed xe\n"));
  EXPECT_EQ(RowCells(old.rows()[0], {}, ",")[4], "14,1");
  EXPECT_EQ(old.rows()[0].heading_degrees, 0);
  EXPECT_TRUE(old.rows()[0].earth_field);
  for (const char* broken :
       {"250 1100 0 0.0007616 8 - designed e360\n", "250 1100 0 0.0007616 8 - designed x90\n",
        "250 1100 0 0.0007616 8 - designed e9x\n", "250 1100 0 0.0007616 8 - designed x nan\n",
        "250 1100 0 0.0007616 8 - designed - - 2.5\n",
        "250 1100 0 0.0007616 8 - designed - - -\n"}) {
    MeasurementLog log;
    EXPECT_FALSE(log.AddKept(broken)) << broken;
  }
  // More decimals than a reading has are rounded to a hundredth of a millimetre.
  const DiameterInput input = ParseDiameter("8,12345", DesignedApparatus());
  EXPECT_EQ(input.centimetres, 8.123);
  EXPECT_EQ(input.decimals, 3);
}

}  // namespace
}  // namespace fsr::app
