// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/log_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1_model.h"
#include "app/form_design.h"
#include "tests/setup_support.h"

namespace fsr::app {
namespace {

// A log with rows of several kinds: two tubes, the real field with exact
// stepping (its diameter with an uncertainty of its own), the earth's field
// at a heading, a helix, no current, a row with the program's diameter too;
// read in worst-case uncertainties.
std::vector<Measurement> MixedRows(UncertaintySetup* uncertainty) {
  Form1Model model(",");
  model.WindowActivated();
  test::ChangeSetting(model, "method", "worst-case");
  test::ChangeSetting(model, "du", "2");
  test::ChangeSetting(model, "dk", "1,5");
  model.TakeMeasurement();
  model.SetDiameter(0, "14,1");
  model.MoveScrollBar(Id::VoltageSlider, 200);
  model.MeasureDiameter();
  model.SetDiameter(1, "12,55");
  test::ChangeSetting(model, "tube", "r150-n130");
  test::ChangeSetting(model, "field", "coils");
  test::ChangeSetting(model, "integrator", "exact");
  model.TakeMeasurement();
  model.SetDiameter(2, "9,8");
  model.SetDiameterUncertainty(2, "0,35");
  test::ChangeSetting(model, "earth-field", "1");
  test::ChangeSetting(model, "heading", "90");
  model.MoveScrollBar(Id::CurrentSlider, -1500);
  model.TakeMeasurement();
  model.SetDiameter(3, "7");
  model.MoveScrollBar(Id::AngleSlider, -155);
  model.TakeMeasurement();
  model.MoveScrollBar(Id::CurrentSlider, 0);
  model.TakeMeasurement();
  *uncertainty = model.log().uncertainty();
  std::vector<Measurement> rows = model.log().rows();
  EXPECT_EQ(rows.size(), 6u);
  // What the file does not carry: the expected deviation is the path's, not
  // the reading's.
  for (Measurement& row : rows)
    row.expected_deviation_percent.reset();
  return rows;
}

// Saved by either face in either number format (the CSV of a German or an
// English user, the copied table), the series comes back row for row, the
// field to the bit, with its uncertainties, and its evaluation reads alike.
TEST(LogFile, ASavedSeriesComesBackAsItWas) {
  UncertaintySetup uncertainty;
  const std::vector<Measurement> rows = MixedRows(&uncertainty);
  EXPECT_EQ(uncertainty.method, UncertaintyMethod::kWorstCase);
  TableCatalogue english(Language::English);
  english.Add("Log", "Aufbau", "Set-up");
  english.Add("Log", "Hinweis", "Note");
  english.Add("Log", "Messunsicherheit", "Uncertainty");
  const struct {
    const char* name;
    std::string file;
  } saved[] = {
      {"German CSV", TableCsv(rows, DesignedApparatus(), uncertainty, ",")},
      {"English CSV", TableCsv(rows, DesignedApparatus(), uncertainty, ".", english)},
      {"copied table", TableTabSeparated(rows, DesignedApparatus(), uncertainty, ",")},
  };
  for (const auto& s : saved) {
    const LogFile read = ReadLogFile(s.file);
    EXPECT_EQ(read.error, "") << s.name;
    EXPECT_EQ(read.rows, rows) << s.name;
    EXPECT_EQ(read.uncertainty, uncertainty) << s.name;
    EXPECT_EQ(EvaluationLines(read.rows, DesignedApparatus(), read.uncertainty, ","),
              EvaluationLines(rows, DesignedApparatus(), uncertainty, ","))
        << s.name;
  }
}

// A file from before the uncertainties: nine columns, no set-up column, the
// field as the table shows it; the start values of the uncertainties.
TEST(LogFile, AnOlderTableReadsWithTheStartUncertainties) {
  const LogFile read = ReadLogFile(
      "\xEF\xBB\xBFU_a (V);I (A);B (mT);Winkel (°);d (cm);r (cm);e/m (10¹¹ C/kg);"
      "d Programm (cm);Hinweis\r\n"
      "250;1,1;0,7616;0;14,25;7,125;1,698;14,300;\r\n"
      "200;-0,5;-0,3462;-15,5;;;;;Winkel ≠ 0: Schraubenbahn, keine Kreisbahn\r\n");
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0].voltage, 250);
  EXPECT_EQ(read.rows[0].current_milliamps, 1100);
  // The field as the tube's coils give it at the current, not as rounded.
  EXPECT_EQ(read.rows[0].field_tesla,
            static_cast<double>(FluxDensity(DesignedApparatus(), Amperes(1100))));
  EXPECT_EQ(read.rows[0].diameter_cm, 14.25);
  EXPECT_EQ(read.rows[0].diameter_decimals, 2);
  EXPECT_EQ(read.rows[0].program_diameter_cm, 14.3);
  EXPECT_EQ(read.rows[1].angle_tenths, -155);
  EXPECT_FALSE(read.rows[1].diameter_cm);
  EXPECT_EQ(read.uncertainty, UncertaintySetup{});
}

// A file that is not such a series is refused with the line and the reason.
TEST(LogFile, ABadFileIsRefusedWithItsLineAndTheReason) {
  const std::string titles =
      "U_a (V);I (A);B (mT);Winkel (°);d (cm);Δd (cm);r (cm);e/m (10¹¹ C/kg);± (10¹¹ C/kg);"
      "± (%);d Programm (cm);Hinweis;Aufbau\n";
  const std::string good = "250;1,1;0,7616;0;14,1;;;;;;;;designed\n";
  std::string too_many = titles;
  for (std::size_t i = 0; i <= kMostRows; ++i)
    too_many += good;
  const struct {
    std::string file, error;
  } cases[] = {
      {"Spannung;Strom\n250;1,1\n",
       "Das ist keine Messreihe des Messprotokolls: die Zeile der Spaltentitel fehlt, die mit "
       "„U_a (V)“ beginnt."},
      {"U_a (V);I (A);B (mT)\n", "Zeile 1: 3 Spalten; das Messprotokoll schreibt 9 oder 13."},
      {"Messunsicherheit;gum\nΔU (V);-1\n" + titles + good,
       "Zeile 2: ΔU (V) „-1“ ist nicht möglich; erlaubt: 0 bis 50 Volt in Schritten von 0,1."},
      {too_many, "Die Datei hat mehr als 200 Zeilen; so viele hält das Messprotokoll nicht."},
  };
  for (const auto& c : cases) {
    const LogFile read = ReadLogFile(c.file);
    EXPECT_EQ(read.error, c.error) << c.file.substr(0, 200);
    EXPECT_TRUE(read.rows.empty());
  }
  // The good line alone reads; a line whose empty cells at the end a
  // spreadsheet left out too.
  EXPECT_EQ(ReadLogFile(titles + good).rows.size(), 1u);
  EXPECT_EQ(ReadLogFile("U_a (V);I (A);B (mT);Winkel (°);d (cm);r (cm);e/m (10¹¹ C/kg);"
                        "d Programm (cm);Hinweis\n250;1,1;0,7616;0;14,1")
                .rows.size(),
            1u);
}

// One row that cannot be a measurement costs that row, not the series: it
// is named with its line and the reason, the rows before and after it are
// read, and the reader is told how many were.
TEST(LogFile, ABadRowIsNamedAndLeftOutTheRestRead) {
  const std::string titles =
      "U_a (V);I (A);B (mT);Winkel (°);d (cm);Δd (cm);r (cm);e/m (10¹¹ C/kg);± (10¹¹ C/kg);"
      "± (%);d Programm (cm);Hinweis;Aufbau\n";
  const std::string before = "250;1,1;0,7616;0;14,1;;;;;;;;designed\n";
  const std::string after = "200;1,1;0,7616;0;12,6;;;;;;;;designed\n";
  const struct {
    std::string row, why;
  } cases[] = {
      {"250;1,1;0,7616;0;14,1;;;;;;;;designed;x\n",
       "Zeile 3: 14 Spalten; das Messprotokoll schreibt 9 oder 13."},
      {"250;1,1;0,7616;0;vierzehn;;;;;;;;designed\n",
       "Zeile 3: „vierzehn“ in der Spalte „d (cm)“ ist keine Zahl."},
      {"250;1,1005;0,7616;0;14;;;;;;;;designed\n",
       "Zeile 3: „1,1005“ in der Spalte „I (A)“ ist kein Wert des Reglers."},
      {"250;1e300;0,7616;0;14;;;;;;;;designed\n",
       "Zeile 3: „1e300“ in der Spalte „I (A)“ ist keine Zahl."},
      {"250;100000000000000000000;0,7616;0;14;;;;;;;;designed\n",
       "Zeile 3: „100000000000000000000“ in der Spalte „I (A)“ ist kein Wert des Reglers."},
      {"250;1,1;0,7616;0;14;;;;;;;;r999\n",
       "Zeile 3: „r999“ nennt keine Röhre mit ihrer Rechnung."},
      {"250;1,1;0,7716;0;14;;;;;;;;designed\n",
       "Zeile 3: B = 0,7716 mT gehört nicht zum Strom 1,1 A in den Spulen dieser Röhre."},
      // The school set's tube takes at most 300 V; the designed bulb 20 cm;
      // a diameter is kept to a hundredth of a millimetre, and 0,0004 cm of
      // it is none.
      {"350;1,1;0,8572;0;14;;;;;;;;r150-n130\n",
       "Zeile 3: Ein Wert liegt außerhalb dessen, was eine Messung mit dieser Röhre haben kann "
       "(Bereich des Reglers, Nennwerte der Röhre, Durchmesser des Kolbens)."},
      {"250;1,1;0,7616;0;21;;;;;;;;designed\n",
       "Zeile 3: Ein Wert liegt außerhalb dessen, was eine Messung mit dieser Röhre haben kann "
       "(Bereich des Reglers, Nennwerte der Röhre, Durchmesser des Kolbens)."},
      {"250;1,1;0,7616;0;0,0004;;;;;;;;designed\n",
       "Zeile 3: Ein Wert liegt außerhalb dessen, was eine Messung mit dieser Röhre haben kann "
       "(Bereich des Reglers, Nennwerte der Röhre, Durchmesser des Kolbens)."},
  };
  for (const auto& c : cases) {
    const LogFile read = ReadLogFile(titles + before + c.row + after);
    EXPECT_EQ(read.error, "") << c.row;
    ASSERT_EQ(read.skipped.size(), 1u) << c.row;
    EXPECT_EQ(read.skipped[0], c.why) << c.row;
    ASSERT_EQ(read.rows.size(), 2u) << c.row;
    EXPECT_EQ(read.rows[0].voltage, 250) << c.row;
    EXPECT_EQ(read.rows[1].voltage, 200) << c.row;
    EXPECT_EQ(SkippedRowsText(read),
              "2 von 3 Zeilen ausgewertet; weggelassen, weil sie keine Messung sein können: 1.")
        << c.row;
  }
  EXPECT_EQ(SkippedRowsText(ReadLogFile(titles + before)), "");
}

}  // namespace
}  // namespace fsr::app
