// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/apparatus_sliders.h"
#include "app/catalogue.h"
#include "app/hidden_parts.h"
#include "app/uncertainty.h"
#include "render/raster.h"
#include "scene/world.h"

namespace fsr::app {

// The specific charge of the electron as measured (CODATA 2022), C/kg; the
// program's own is that of its apparatus, SpecificCharge(apparatus).
inline constexpr double kCodataSpecificCharge = 1.75882000838e11;
inline constexpr int kCodataSignificantDigits = 12;

// The most characters a diameter's field takes ("12,345" needs six): a
// pasted text neither reaches the log nor widens its window.
inline constexpr int kLongestDiameterText = 16;

// One row of the measurement log: the apparatus as it was when the row was
// taken, the beam's diameter that the student read off, and the one the
// program measured, kept apart so that neither replaces the other.
struct Measurement {
  int voltage = 0;                            // U_a, volts
  int current_milliamps = 0;                  // coil current, mA
  double field_tesla = 0;                     // B from the current, by the simulation's own formula
  int angle_tenths = 0;                       // gun angle, tenths of a degree
  std::optional<double> diameter_cm;          // typed by the student
  int diameter_decimals = 0;                  // as many decimals as were typed (at most 3)
  std::optional<double> program_diameter_cm;  // measured by the program on its path
  // The uncertainty of this row's typed diameter where it differs from the
  // series' (a circle read less well), cm, with its typed decimals.
  std::optional<double> diameter_uncertainty_cm;
  int diameter_uncertainty_decimals = 0;
  std::string message;            // German, why the last typed diameter was refused
  std::string tube = "designed";  // the word of the tube it was taken with
  // How its path was computed: the field, the stepping, the earth's field
  // and the tube's heading under it (degrees from north).
  FieldModel field = FieldModel::kHomogeneous;
  Integrator integrator = Integrator::kDesigned;
  bool earth_field = false;
  int heading_degrees = 0;
  // How far e/m from the exact diameter of this row's path lies from the
  // program's own value, in percent: what the row's physics (the stepping,
  // the real field, the earth's field) does to a perfect reading. None for
  // the ideal physics, a path that does not go once round, or no circle.
  std::optional<double> expected_deviation_percent;

  double current() const { return current_milliamps / 1000.0; }  // A
  double angle_degrees() const { return angle_tenths / 10.0; }   // degrees
  std::optional<double> radius_cm() const;                       // d / 2
  // The reading uncertainties of this row: the series', with its own Δd.
  ReadingUncertainties reading(const ReadingUncertainties& series) const;
  // e/m = 2U / (B^2 r^2) in C/kg, where there is a typed diameter and a field.
  std::optional<double> specific_charge() const;
  // The same from the program's diameter.
  std::optional<double> program_specific_charge() const;
  // The formula holds only for a circle: the gun at 0 degrees and a field.
  bool circle() const { return angle_tenths == 0 && current_milliamps != 0; }
  // Why the row's e/m is not that of a circle (the German source, to be
  // translated in the context "Log"), or empty.
  std::string_view mark() const;
  // The diameter (cm) of the tube's measuring mark that the program's
  // diameter meets, within a millimetre, if any.
  std::optional<double> mark_met_cm() const;
  // Rows of one series: the same tube, field, stepping and earth's field
  // (with the same heading). Only such rows are evaluated together.
  bool SameSeries(const Measurement& other) const;
  // The same series at the same voltage, current and gun angle: the same path.
  bool SamePath(const Measurement& other) const;

  bool operator==(const Measurement&) const = default;
};

// A typed diameter in centimetres: decimal comma or point, spaces around it
// allowed, 0 < d <= the bulb's inside diameter (20 cm). Empty text clears the
// diameter. Anything else comes back refused, with a message in the
// catalogue's language that says what is expected.
struct DiameterInput {
  bool accepted = false;
  std::optional<double> centimetres;  // none: cleared
  int decimals = 0;     // typed, at most kDiameterDecimals (the value rounded to them)
  std::string message;  // when refused
};
// A student reads a diameter to a millimetre at best; what is typed beyond
// a hundredth of a millimetre is rounded away.
inline constexpr int kDiameterDecimals = 3;
// A row's own uncertainty of its diameter, as typed: 0 to 2 cm (as the
// series' may be), empty for the series' value.
inline constexpr double kLargestDiameterUncertainty = 2;
DiameterInput ParseDiameterUncertainty(std::string_view text, const Catalogue& texts = German());
DiameterInput ParseDiameter(std::string_view text, const Apparatus& apparatus,
                            const Catalogue& texts = German());

// Whether the beam goes once round inside the bulb: the path has the
// samples of a whole revolution in the middle's field (a helix: seen along
// the field). Only then does the program measure its diameter.
bool GoesOnceRound(const World& world);

// The diameter of the beam's circle as the tube's marks measure it: from the
// gun exit to where the path, half a revolution on, crosses the gun's
// horizontal again (the plane y = 0 through the bulb's centre), found on the
// arc through the samples around it, metres: exact for a circle, within a
// micrometre for a widening or real-field path. None where the path never
// comes back to that plane.
std::optional<double> PathDiameterMetres(std::span<const PathSample> path);
// The program's diameter is shown to this many decimals of a centimetre
// (10 micrometres): its resolution.
inline constexpr int kProgramDiameterDecimals = 3;

// Whether the path is computed without a fault of its own: the homogeneous
// field alone, stepped exactly. Every other row's expected deviation shows
// what its physics makes of a perfect reading.
constexpr bool IsIdealPhysics(FieldModel field, Integrator integrator, bool earth_field) {
  return field == FieldModel::kHomogeneous && integrator == Integrator::kExact && !earth_field;
}

// Whose diameters an evaluation uses: the student's typed ones, or the
// program's own measurements (never the two mixed).
enum class Diameters { Typed, Program };

// The evaluation of the rows that describe a circle and have a diameter,
// each result with its uncertainty by the method and reading uncertainties
// given (the program's own diameters: by their resolution alone).
struct Evaluation {
  int rows = 0;                  // rows used
  std::optional<double> mean;    // e/m, C/kg
  std::optional<double> spread;  // sample standard deviation (two rows or more), C/kg
  // The least-squares line through the origin of 2U (y) against r^2 B^2 (x):
  // its slope is e/m, C/kg; its standard uncertainty from two rows on.
  std::optional<double> slope;
  std::optional<double> slope_error;
  struct Point {
    double x;  // r^2 B^2, T^2 m^2
    double y;  // 2U, volts
  };
  std::vector<Point> points;
  std::vector<std::size_t> used;  // the rows' indices (from 0) in the log
  // The same rows' e/m with their uncertainties and their points' error
  // bars, in the order of `used`; the mean's and the line's uncertainties.
  UncertaintyMethod method = UncertaintyMethod::kGum;
  std::vector<RowResult> results;
  std::vector<ErrorBars> bars;
  std::optional<MeanResult> mean_uncertainty;
  std::optional<SlopeResult> line;
  // How the paths of the rows used were computed.
  bool designed_steps = false;  // some with the designed stepping
  bool exact_steps = false;     // some with the stepping that keeps the speed
  bool real_field = false;      // some in the coils' real field
  bool earth_field = false;     // some with the earth's field
};
Evaluation Evaluate(std::span<const Measurement> rows, Diameters which = Diameters::Typed,
                    const UncertaintySetup& uncertainty = {});
// The same of the rows at `indices` only.
Evaluation Evaluate(std::span<const Measurement> rows, std::span<const std::size_t> indices,
                    Diameters which, const UncertaintySetup& uncertainty = {});
// The reading uncertainties of the program's own diameters: the voltage and
// the current exact, the diameter within its shown resolution.
ReadingUncertainties ProgramReading(UncertaintyMethod method);

// The formulas of a method, as the set-up shows them beneath its choice.
std::string UncertaintyFormula(UncertaintyMethod method, const Catalogue& texts = German());

// The series of a log: the indices of the rows of each, in the order of their
// first rows.
std::vector<std::vector<std::size_t>> SeriesOf(std::span<const Measurement> rows);

// Rows by their numbers as the table counts them, runs joined: "1–4, 7".
std::string RowNumbers(std::span<const std::size_t> indices);

// What a row's tube and physics are, as the set-up names them ("R = 150 mm,
// 130 Windungen, Kolben 16 cm; wirkliches Feld; exakte Bahn"); the designed
// tube in the designed physics: "wie entworfen".
std::string SeriesName(const Measurement& row, std::string_view decimal_separator,
                       const Catalogue& texts = German());

// (value - reference) / reference in percent.
double DeviationPercent(double value, double reference);

// Why a circle of the simulation comes out slightly wide (one sentence, the
// German source of the context "Log").
std::string_view WideCircleExplanation();

// The most rows one log holds: a lesson's series many times over, and few
// enough that every change of the table stays instant on a tablet.
inline constexpr std::size_t kMostRows = 200;

// What became of rows kept by an earlier run of the page.
struct KeptRows {
  std::size_t added = 0;
  std::size_t unusable = 0;      // damaged or impossible lines
  std::size_t beyond_limit = 0;  // lines the full log had no room for
  explicit operator bool() const { return added > 0; }
};
// What the log says of it where not every line came back: how many did and
// why the others did not; empty where all did.
std::string KeptRowsMessage(const KeptRows& kept, const Catalogue& texts = German());
// The log's note that it is full (and what to do), the evaluation's first
// line then.
std::string LogFullText(const Catalogue& texts = German());

// What the log shows beside the table (in the catalogue's language, with
// the given decimal separator), series by series (each under its name where
// there are several): from the typed diameters the mean with its spread and
// the slope with its error, each saying which rows it uses; the slope from
// the program's own diameters, where there are any; each result's deviation
// from the program's own and the CODATA value; the two values; and what the
// physics of the rows does to them.
std::vector<std::string> EvaluationLines(std::span<const Measurement> rows,
                                         const Apparatus& apparatus,
                                         const UncertaintySetup& uncertainty,
                                         std::string_view decimal_separator,
                                         const Catalogue& texts = German());

// The plot of the evaluation: the points, and the fitted line from the origin
// to a little beyond the last point; x in units of 1e-9 T^2 m^2.
struct LogPlot {
  std::string x_title;
  std::string y_title;
  std::vector<Evaluation::Point> points;
  // Each point's error bars: their half widths in x and y, in the axes' units.
  std::vector<Evaluation::Point> error_bars;
  std::vector<Evaluation::Point> line;  // two ends, or none
  double x_max = 1, y_max = 1;          // the axes' ends
  std::string result;                   // the result the points give, for a saved picture
};
LogPlot PlotOf(const Evaluation& e, const Catalogue& texts = German());
// The plot of the log: the typed diameters of the series of the last row
// that has one (the series being measured), with its result as the
// evaluation says it (the slope with its error, or one row's e/m).
LogPlot PlotOf(std::span<const Measurement> rows, const UncertaintySetup& uncertainty,
               std::string_view decimal_separator, const Catalogue& texts = German());
inline constexpr double kPlotXUnit = 1e-9;  // T^2 m^2

// The texts of the log's window or panel: German sources of the context
// "Log", translated where they are shown.
namespace log_text {
inline constexpr std::string_view kTitle = FSR_TR_NOOP("Log", "Messprotokoll – Fadenstrahlrohr");
inline constexpr std::string_view kTake = FSR_TR_NOOP("Log", "Messwert übernehmen");
inline constexpr std::string_view kMeasure = FSR_TR_NOOP("Log", "Durchmesser messen");
inline constexpr std::string_view kMeasureUnavailable = FSR_TR_NOOP(
    "Log", "Der Strahl läuft nicht einmal ganz herum, ohne den Glaskolben zu verlassen.");
inline constexpr std::string_view kDelete = FSR_TR_NOOP("Log", "Zeile löschen");
inline constexpr std::string_view kSaveCsv = FSR_TR_NOOP("Log", "CSV speichern");
inline constexpr std::string_view kCopy = FSR_TR_NOOP("Log", "Kopieren");
inline constexpr std::string_view kSavePlot = FSR_TR_NOOP("Log", "Diagramm speichern");
inline constexpr std::string_view kClose = FSR_TR_NOOP("Log", "Schließen");
inline constexpr std::string_view kEvaluation = FSR_TR_NOOP("Log", "Auswertung");
inline constexpr std::string_view kDiscardQuestion = FSR_TR_NOOP("Log", "Messprotokoll verwerfen?");
inline constexpr std::string_view kDiscardDetail = FSR_TR_NOOP(
    "Log", "Die Messwerte wurden noch nicht gespeichert und gehen beim Beenden verloren.");
// The same where the rows were saved and have changed since.
inline constexpr std::string_view kDiscardChangesDetail =
    FSR_TR_NOOP("Log", "Die Änderungen seit dem letzten Speichern gehen beim Beenden verloren.");
inline constexpr std::string_view kDiscard = FSR_TR_NOOP("Log", "Verwerfen");
inline constexpr std::string_view kSaveFirst = FSR_TR_NOOP("Log", "Als CSV speichern");
inline constexpr std::string_view kCancel = FSR_TR_NOOP("Log", "Abbrechen");
inline constexpr std::string_view kCsvFileName = FSR_TR_NOOP("Log", "messprotokoll.csv");
inline constexpr std::string_view kPlotFileName = FSR_TR_NOOP("Log", "messprotokoll.png");
inline constexpr std::string_view kSaved = FSR_TR_NOOP("Log", "Gespeichert: ");
inline constexpr std::string_view kCopied =
    FSR_TR_NOOP("Log", "Die Tabelle ist in der Zwischenablage.");
inline constexpr std::string_view kPoints = FSR_TR_NOOP("Log", "Messwerte");
inline constexpr std::string_view kFitLine = FSR_TR_NOOP("Log", "Ausgleichsgerade");
// Rows an earlier run kept and did not save, offered back when a window
// (or the page) starts.
inline constexpr std::string_view kRestoreQuestion =
    FSR_TR_NOOP("Log", "Ungespeicherte Messreihe wiederherstellen?");
inline constexpr std::string_view kRestoreDetail =
    FSR_TR_NOOP("Log", "Beim letzten Mal blieben Messwerte ungespeichert (Zeilen: %1).");
inline constexpr std::string_view kRestore = FSR_TR_NOOP("Log", "Wiederherstellen");
inline constexpr std::string_view kRowMessage = FSR_TR_NOOP("Log", "Zeile %1: %2");
inline constexpr std::string_view kRow = FSR_TR_NOOP("Log", "Zeile %1");
}  // namespace log_text

// The table for other programs. CSV: with a decimal comma the columns are
// separated by semicolons (what German spreadsheets read), otherwise by
// commas; UTF-8 with a byte-order mark; a header row with the units. The
// clipboard copy is tab-separated, without the mark.
std::vector<std::string> ColumnTitles(const Catalogue& texts = German());
// The columns a student types into: the diameter read off the picture and,
// beside it, where it differs from the series', its uncertainty.
inline constexpr std::size_t kDiameterColumn = 4;
inline constexpr std::size_t kDiameterUncertaintyColumn = 5;
// The text of a row left out of the evaluation (no circle), readable on
// the table's white (6.7:1).
inline constexpr Rgb kMarkedRowText = MakeRgb(160, 60, 0);
// The other colours of the log in both faces: a refusal's or a failure's
// text (6.9:1 on white), and the plot's points and its line.
inline constexpr Rgb kFailureText = MakeRgb(176, 0, 0);
inline constexpr Rgb kPlotPoints = MakeRgb(32, 96, 192);
inline constexpr Rgb kPlotLine = MakeRgb(64, 160, 64);
// "Zeile 3" for the third row (index 2), and "Zeile 3: <message>".
std::string RowName(std::size_t row, const Catalogue& texts = German());
std::string RowMessage(std::size_t row, std::string_view message,
                       const Catalogue& texts = German());
// A row's cells, its e/m with the uncertainty the log's set-up gives it.
// What a test hides (`hidden`) is left out: its columns' cells are empty.
std::vector<std::string> RowCells(const Measurement& row, const UncertaintySetup& uncertainty,
                                  std::string_view decimal_separator,
                                  const Catalogue& texts = German(), const Hidden& hidden = {});
// The whole log as a file: first the method and the reading uncertainties
// (a line each: its name, its value, and the method's caption), then the
// column titles and the rows, each with one more column, its tube and
// physics as words ("r150-n130 cx", see MeasurementLog::Kept), then an
// empty line and the evaluation, a line in one cell each. What a test hides
// is left out: its cells empty, the evaluation with the log's.
std::vector<std::vector<std::string>> TableLines(std::span<const Measurement> rows,
                                                 const Apparatus& apparatus,
                                                 const UncertaintySetup& uncertainty,
                                                 std::string_view decimal_separator,
                                                 const Catalogue& texts = German(),
                                                 const Hidden& hidden = {});
std::string TableCsv(std::span<const Measurement> rows, const Apparatus& apparatus,
                     const UncertaintySetup& uncertainty, std::string_view decimal_separator,
                     const Catalogue& texts = German(), const Hidden& hidden = {});
std::string TableTabSeparated(std::span<const Measurement> rows, const Apparatus& apparatus,
                              const UncertaintySetup& uncertainty,
                              std::string_view decimal_separator, const Catalogue& texts = German(),
                              const Hidden& hidden = {});
inline constexpr std::string_view kSetupColumn = FSR_TR_NOOP("Log", "Aufbau");
// The names of the reading uncertainties' lines of such a file, in the
// order of ReadingUncertainties' members: the same in every language.
inline constexpr std::string_view kReadingNames[] = {"ΔU (V)", "ΔI (A)", "Δd (cm)", "Δk/k (%)"};

// The rows of a series and whether they have been saved since they last
// changed.
class MeasurementLog {
 public:
  // A log of measurements on `apparatus`: its bulb bounds the diameters, its
  // scale turns the program's measurements into centimetres.
  explicit MeasurementLog(const Apparatus& apparatus = DesignedApparatus())
      : apparatus_(apparatus) {}

  const std::vector<Measurement>& rows() const { return rows_; }
  // The tube the next rows are taken with.
  void SetTube(std::string_view id, const Apparatus& apparatus) {
    apparatus_ = apparatus;
    tube_ = id;
  }
  // How the paths of the next rows are computed.
  void SetPhysics(const Physics& physics) { physics_ = physics; }
  // How the results are given their uncertainty: the method and the reading
  // uncertainties of every row.
  const UncertaintySetup& uncertainty() const { return uncertainty_; }
  void SetUncertainty(const UncertaintySetup& uncertainty) { uncertainty_ = uncertainty; }

  // A new row with the apparatus of `state` at the sliders' positions;
  // `path_diameter_cm` is the exact diameter of its path, where it goes
  // once round (it gives the row's expected deviation).
  void Take(const SimState& state, const ApparatusSliders& sliders,
            std::optional<double> path_diameter_cm = std::nullopt);
  // The row Take would add.
  Measurement RowFor(const SimState& state, const ApparatusSliders& sliders,
                     std::optional<double> path_diameter_cm = std::nullopt) const;
  // The student's diameter for row `row`; false (and the row's message set)
  // when refused, the row's old diameter kept.
  bool SetDiameter(std::size_t row, std::string_view text, const Catalogue& texts = German());
  // The row's own uncertainty of its diameter; false (and the row's message
  // set) when refused, the old one kept. Empty text gives the series' back.
  bool SetDiameterUncertainty(std::size_t row, std::string_view text,
                              const Catalogue& texts = German());
  // The program's own measurement for row `row`, in centimetres, kept to
  // its shown decimals; the student's diameter stays as typed.
  void SetMeasuredDiameter(std::size_t row, double centimetres);
  void Delete(std::size_t row);

  // No further row is taken (Take does nothing) once the log holds
  // kMostRows.
  bool full() const { return rows_.size() >= kMostRows; }

  // Rows that would be lost: some rows, changed since the last saving.
  bool unsaved() const { return !rows_.empty() && changed_; }
  void MarkSaved() {
    changed_ = false;
    saved_ = true;
    ++revision_;
  }
  // Counts the changes of what Kept() holds and of whether it is saved: a
  // face that keeps the rows makes them anew only where it has moved.
  std::uint64_t revision() const { return revision_; }
  // Whether the rows were saved once in this run: what would be lost is then
  // the changes since.
  bool saved_before() const { return saved_; }

  // The rows as plain text, one line each, for keeping them across a reload
  // of the page: volts, milliamperes, tenths of a degree, tesla, the typed
  // diameter with its decimals and the program's in cm ("-" for none), and,
  // for another tube than the designed one, another physics or an expected
  // deviation, the tube's id, the physics as letters (c: the coils' real
  // field, x: exact stepping, e: the earth's field followed by the heading
  // in degrees; "-" for none) and the expected deviation in percent ("-"
  // for none), separated by spaces.
  std::string Kept() const;
  // Rows kept by Kept() added after the present ones, as unsaved, up to
  // kMostRows; a line that is not such a row, or holds a value a new row of
  // its tube could not (beyond the sliders, the tube's rating or its bulb),
  // is left out and counted.
  KeptRows AddKept(std::string_view kept);

 private:
  Apparatus apparatus_;
  std::string tube_{TubePresets().front().id};
  Physics physics_;
  UncertaintySetup uncertainty_;
  std::vector<Measurement> rows_;
  // The rows changed since they were last saved.
  void Changed() {
    changed_ = true;
    ++revision_;
  }
  bool changed_ = false;
  bool saved_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace fsr::app
