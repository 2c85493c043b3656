// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets for a class: variants that differ and that a real set could
// show, a key whose figures are the model's, the same sheets from the same
// seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/form1_model.h"
#include "app/number_format.h"
#include "app/teacher_notes.h"
#include "app/worksheet.h"

namespace fsr::app {
namespace {

WorksheetRequest Request(const char* tube, WorksheetTask task, int variants, std::uint32_t seed) {
  WorksheetRequest r;
  r.task = task;
  r.variants = variants;
  r.seed = seed;
  r.settings.Set(*FindSetting("tube"), std::string(tube));
  return r;
}
// The same with the exact stepping, whose paths in the homogeneous field
// come from the helix's formula: quick, where the stepping does not matter.
WorksheetRequest Exact(WorksheetRequest r) {
  r.settings.Set(*FindSetting("integrator"), std::string("exact"));
  return r;
}

// Everything a page says, in order, as text.
std::vector<std::string> Words(const SheetPage& page) {
  std::vector<std::string> out{page.heading};
  for (const SheetBlock& block : page.blocks) {
    if (const auto* t = std::get_if<SheetText>(&block)) out.push_back(t->text);
    if (const auto* table = std::get_if<SheetTable>(&block))
      for (const auto& row : table->rows)
        out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

const SheetPicture& PictureOn(const SheetPage& page) {
  for (const SheetBlock& block : page.blocks)
    if (const auto* p = std::get_if<SheetPicture>(&block)) return *p;
  ADD_FAILURE() << "no picture on " << page.heading;
  static const SheetPicture none;
  return none;
}

// Variants of each task on the school set and on the designed tube (thirty
// of the school set's circles, as a class needs): every setting within the
// tube's rating, every circle round inside the bulb and large enough to
// read, and hardly two circles alike.
TEST(Worksheets, VariantsDifferStayWithinTheRatingAndFitTheBulb) {
  struct Case {
    const char* tube;
    WorksheetTask task;
    int variants;
    bool exact;
  };
  for (const Case& c : {Case{"r150-n130", WorksheetTask::kCircle, 30, false},
                        Case{"designed", WorksheetTask::kCircle, 12, false},
                        Case{"r150-n130", WorksheetTask::kSeries, 6, true},
                        Case{"designed", WorksheetTask::kSeries, 3, false},
                        Case{"r150-n130", WorksheetTask::kHelix, 4, false},
                        Case{"r147-n124", WorksheetTask::kEarthField, 4, true}}) {
    SCOPED_TRACE(std::string(c.tube) + " " + std::string(kTaskWords[static_cast<int>(c.task)]));
    const Apparatus a = *TubeApparatus(c.tube);
    const WorksheetRequest request = Request(c.tube, c.task, c.variants, 5);
    const Worksheets sheets = MakeWorksheets(c.exact ? Exact(request) : request, German());
    ASSERT_EQ(sheets.keys.size(), static_cast<std::size_t>(c.variants));
    ASSERT_GT(sheets.pages.size(), sheets.keys.size()) << "the key follows the variants";
    std::set<long> first_diameters;  // in tenths of a millimetre
    for (const VariantKey& key : sheets.keys) {
      const std::size_t rows = c.task == WorksheetTask::kSeries       ? 5
                               : c.task == WorksheetTask::kEarthField ? 2
                                                                      : 1;
      ASSERT_EQ(key.rows.size(), rows);
      for (const Measurement& row : key.rows) {
        EXPECT_LE(row.voltage, a.max_voltage);
        EXPECT_LE(std::abs(row.current_milliamps), a.max_current_ma);
        ASSERT_TRUE(row.program_diameter_cm);
        EXPECT_GE(*row.program_diameter_cm, 4.0);
        EXPECT_LT(*row.program_diameter_cm, BulbDiameterCm(a));
        EXPECT_EQ(row.tube, c.tube);
      }
      first_diameters.insert(std::lround(*key.rows.front().program_diameter_cm * 100));
    }
    EXPECT_GE(first_diameters.size(), static_cast<std::size_t>(c.variants - 2));
  }
}

// The same seed gives the same sheets; another seed others.
TEST(Worksheets, TheSeedDecidesTheVariants) {
  const auto pages = [](std::uint32_t seed) {
    const Worksheets w =
        MakeWorksheets(Exact(Request("r147-n124", WorksheetTask::kSeries, 3, seed)), German());
    std::vector<std::vector<std::string>> out;
    for (const SheetPage& page : w.pages)
      out.push_back(Words(page));
    return out;
  };
  EXPECT_EQ(pages(12), pages(12));
  EXPECT_NE(pages(12), pages(13));
}

// The key's figures are the model's: for every variant of two seeds, the
// window's model at the same settings has the path of the key's diameter,
// and its log, given the same readings, evaluates them word for word as the
// key does.
TEST(Worksheets, TheKeyIsWhatTheModelSays) {
  for (const std::uint32_t seed : {1u, 2024u}) {
    for (const WorksheetTask task : {WorksheetTask::kCircle, WorksheetTask::kSeries}) {
      const Worksheets sheets = MakeWorksheets(
          Request("r150-n130", task, task == WorksheetTask::kCircle ? 4 : 2, seed), German());
      for (const VariantKey& key : sheets.keys) {
        Form1Model model(",");
        model.WindowActivated();
        ASSERT_TRUE(model.experiment().SetTube("r150-n130"));
        for (std::size_t i = 0; i < key.rows.size(); ++i) {
          const Measurement& row = key.rows[i];
          model.MoveScrollBar(Id::VoltageSlider, row.voltage);
          model.MoveScrollBar(Id::CurrentSlider, row.current_milliamps);
          ASSERT_TRUE(model.experiment().PathDiameterCm());
          EXPECT_NEAR(*model.experiment().PathDiameterCm(), *row.program_diameter_cm, 5e-4);
          model.MeasureDiameter();
          ASSERT_TRUE(row.diameter_cm);
          const int places = row.diameter_decimals;
          model.SetDiameter(
              i, Decimal(std::lround(*row.diameter_cm * std::pow(10.0, places)), places, ","));
        }
        EXPECT_EQ(EvaluationLines(model.log().rows(), model.world().apparatus,
                                  model.log().uncertainty(), ",", German()),
                  key.evaluation);
      }
    }
  }
}

// A series' diameters are read as a student reads them: to a millimetre,
// scattered about the path's own by about a millimetre.
TEST(Worksheets, ASeriesIsReadWithAStudentsScatter) {
  const Worksheets sheets =
      MakeWorksheets(Exact(Request("r150-n130", WorksheetTask::kSeries, 8, 9)), German());
  double sum = 0;
  int n = 0;
  for (const VariantKey& key : sheets.keys) {
    for (const Measurement& row : key.rows) {
      const double off = *row.diameter_cm - *row.program_diameter_cm;
      EXPECT_LT(std::fabs(off), 0.45);
      EXPECT_NEAR(*row.diameter_cm * 10, std::round(*row.diameter_cm * 10), 1e-9);
      sum += off * off;
      ++n;
    }
  }
  const double spread = std::sqrt(sum / n);
  EXPECT_GT(spread, 0.05);
  EXPECT_LT(spread, 0.12);
}

// A helix's key: its pitch from the path is 2 pi r tan(theta) of the
// exact motion, to a part in a thousand; the gun is turned by 8 to 20
// degrees and the side view shows the path across the field.
TEST(Worksheets, AHelixsPitchIsTheExactMotions) {
  const Worksheets sheets =
      MakeWorksheets(Exact(Request("r150-n130", WorksheetTask::kHelix, 3, 8)), German());
  for (const VariantKey& key : sheets.keys) {
    const Measurement& row = key.rows.front();
    EXPECT_GE(row.angle_tenths, 80);
    EXPECT_LE(row.angle_tenths, 200);
    ASSERT_TRUE(key.pitch_cm);
    const double theta = row.angle_degrees() * std::numbers::pi / 180;
    EXPECT_NEAR(*key.pitch_cm,
                2 * std::numbers::pi * *row.program_diameter_cm / 2 * std::tan(theta),
                1e-3 * *key.pitch_cm);
  }
  const auto& pictures = std::get<SheetPictures>(sheets.pages.front().blocks[4]);
  ASSERT_EQ(pictures.row.size(), 2u);
  EXPECT_NE(pictures.row[0].pixels, pictures.row[1].pixels) << "head-on and from the side";
}

// The earth's field: the circle with the coils' axis to the north is the
// narrower (the fields add), and half the difference of the fields the two
// circles give is the earth's horizontal field, 49 µT cos 66° = 19,9 µT, to
// a tenth, in the key's own working.
TEST(Worksheets, TheEarthsFieldComesOutOfTwoHeadings) {
  const Worksheets sheets =
      MakeWorksheets(Exact(Request("r150-n130", WorksheetTask::kEarthField, 3, 3)), German());
  for (const VariantKey& key : sheets.keys) {
    ASSERT_EQ(key.rows.size(), 2u);
    EXPECT_TRUE(key.rows[0].earth_field && key.rows[1].earth_field);
    EXPECT_EQ(key.rows[0].heading_degrees, 90);
    EXPECT_EQ(key.rows[1].heading_degrees, 270);
    const double north = *key.rows[0].program_diameter_cm, south = *key.rows[1].program_diameter_cm;
    EXPECT_LT(north, south);
    const double v = std::sqrt(2 * key.rows[0].voltage * SpecificCharge(DesignedApparatus()));
    const double em = SpecificCharge(DesignedApparatus());
    const double b_h = (2 * v / (em * north / 100) - 2 * v / (em * south / 100)) / 2;
    EXPECT_NEAR(b_h, 49e-6 * std::cos(66 * std::numbers::pi / 180), 2e-6);
    ASSERT_EQ(key.worked.size(), 1u);
    EXPECT_NE(key.worked.front().find("= 19,9 µT"), std::string::npos) << key.worked.front();
  }
}

// The picture is the tube head-on around its bulb, printed at its true size
// where the page holds it (the school set's 16 cm bulb) and shrunk with its
// scale said beneath where it does not (the designed tube's 20 cm).
TEST(Worksheets, ThePictureIsPrintedToScale) {
  const Worksheets school =
      MakeWorksheets(Request("r150-n130", WorksheetTask::kCircle, 1, 1), German());
  const SheetPicture& p = PictureOn(school.pages.front());
  EXPECT_EQ(p.pixels_per_cm, 20);
  EXPECT_EQ(p.print_scale, 1);
  EXPECT_EQ(p.size, 2 * (160 + 8));
  EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(p.size * p.size));
  EXPECT_NE(p.caption.find("in wahrer Größe"), std::string::npos);
  const Worksheets designed =
      MakeWorksheets(Request("designed", WorksheetTask::kCircle, 1, 1), German());
  const SheetPicture& q = PictureOn(designed.pages.front());
  EXPECT_NEAR(q.print_scale, 15.0 / 20.8, 1e-12);
  EXPECT_NE(q.caption.find("Maßstab 1 : 1,39"), std::string::npos) << q.caption;
}

// The teacher's notes list every link parameter and command option in the
// table's order with its range and start, so that they cannot fall behind
// the program; and their figures are the model's: the designed stepping's
// widening per revolution is what a designed path's first half revolution
// shows, the relativistic error at 400 V the hand's.
TEST(TeacherNotes, ListEverySettingAndTheModelsOwnFigures) {
  const Worksheets notes = TeacherNotes(German());
  ASSERT_EQ(notes.pages.size(), 5u);
  const SheetTable* parameters = nullptr;
  for (const SheetBlock& block : notes.pages[1].blocks)
    if (const auto* t = std::get_if<SheetTable>(&block)) parameters = t;
  ASSERT_NE(parameters, nullptr);
  std::vector<std::string> names;
  for (std::size_t r = 1; r < parameters->rows.size(); ++r)
    names.push_back(parameters->rows[r][0]);
  std::vector<std::string> expected;
  for (const Setting& s : Settings())
    if ((s.link || s.command_line) && s.kind != SettingKind::kHelp) expected.emplace_back(s.name);
  EXPECT_EQ(names, expected);
  for (const auto& row : parameters->rows) {
    EXPECT_FALSE(row[1].empty()) << row[0] << " has no meaning";
    if (row[0] == "voltage") {
      EXPECT_EQ(row[2], "10 bis 400 Volt in ganzen Volt");
      EXPECT_EQ(row[3], "250");
    }
    if (row[0] == "integrator") {
      EXPECT_EQ(row[3], "designed");
    }
  }
  const std::vector<std::string> first = Words(notes.pages[0]);
  std::string text;
  for (const std::string& w : first)
    text += w + "\n";
  // A designed path at 250 V and 1,1 A: from the gun to where it crosses
  // the gun's level again, half a revolution on, it is wider than
  // 2 m v / (e B) by a quarter of a revolution's widening (the gun's side
  // at the radius it started with, the far side half a revolution wider).
  Form1Model model(",");
  model.WindowActivated();
  const Apparatus& a = model.world().apparatus;
  const double v = std::sqrt(2 * 250 * SpecificCharge(a));
  const double ideal =
      2 * v / (SpecificCharge(a) * static_cast<double>(model.world().state.inputs.B));
  const double per_turn = 4 * (*PathDiameterMetres(model.experiment().Path()) / ideal - 1) * 100;
  const std::size_t end = text.find(" % je Umlauf");
  ASSERT_NE(end, std::string::npos) << text;
  const std::size_t begin = text.rfind("um ", end) + 3;
  std::string figure = text.substr(begin, end - begin);
  std::replace(figure.begin(), figure.end(), ',', '.');
  ASSERT_TRUE(ParseDecimal(figure)) << figure;
  EXPECT_NEAR(*ParseDecimal(figure), per_turn, 0.1 * per_turn) << figure;
  // 400 V: (v_Newton / v_Einstein - 1) = 0,06 %.
  EXPECT_NE(text.find("um 0,06 % größer als die relativistisch richtige"), std::string::npos);
}

}  // namespace
}  // namespace fsr::app
