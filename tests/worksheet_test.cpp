// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets for a class: variants that differ and that a real set could
// show, a key whose figures are the model's, the same sheets from the same
// seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/form1_model.h"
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

// Everything a page says, in order, as text.
std::vector<std::string> Words(const SheetPage& page) {
  std::vector<std::string> out{page.heading};
  for (const SheetBlock& block : page.blocks) {
    if (const auto* t = std::get_if<SheetText>(&block)) out.push_back(t->text);
    if (const auto* table = std::get_if<SheetTable>(&block))
      for (const auto& row : table->rows) out.insert(out.end(), row.begin(), row.end());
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
  };
  for (const Case& c : {Case{"r150-n130", WorksheetTask::kCircle, 30},
                        Case{"designed", WorksheetTask::kCircle, 12},
                        Case{"r150-n130", WorksheetTask::kSeries, 6},
                        Case{"designed", WorksheetTask::kSeries, 3}}) {
    SCOPED_TRACE(std::string(c.tube) + (c.task == WorksheetTask::kCircle ? " circle" : " series"));
    const Apparatus a = *TubeApparatus(c.tube);
    const Worksheets sheets = MakeWorksheets(Request(c.tube, c.task, c.variants, 5), German());
    ASSERT_EQ(sheets.keys.size(), static_cast<std::size_t>(c.variants));
    ASSERT_GT(sheets.pages.size(), sheets.keys.size()) << "the key follows the variants";
    std::set<long> first_diameters;  // in tenths of a millimetre
    for (const VariantKey& key : sheets.keys) {
      ASSERT_EQ(key.rows.size(), c.task == WorksheetTask::kCircle ? 1u : 5u);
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
    const Worksheets w = MakeWorksheets(Request("r147-n124", WorksheetTask::kSeries, 2, seed), German());
    std::vector<std::vector<std::string>> out;
    for (const SheetPage& page : w.pages) out.push_back(Words(page));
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
      const Worksheets sheets =
          MakeWorksheets(Request("r150-n130", task, task == WorksheetTask::kCircle ? 4 : 2, seed),
                         German());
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
  const Worksheets sheets = MakeWorksheets(Request("r150-n130", WorksheetTask::kSeries, 6, 9), German());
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

// The picture is the tube head-on around its bulb, printed at its true size
// where the page holds it (the school set's 16 cm bulb) and shrunk with its
// scale said beneath where it does not (the designed tube's 20 cm).
TEST(Worksheets, ThePictureIsPrintedToScale) {
  const Worksheets school = MakeWorksheets(Request("r150-n130", WorksheetTask::kCircle, 1, 1), German());
  const SheetPicture& p = PictureOn(school.pages.front());
  EXPECT_EQ(p.pixels_per_cm, 20);
  EXPECT_EQ(p.print_scale, 1);
  EXPECT_EQ(p.size, 2 * (160 + 8));
  EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(p.size * p.size));
  EXPECT_NE(p.caption.find("in wahrer Größe"), std::string::npos);
  const Worksheets designed = MakeWorksheets(Request("designed", WorksheetTask::kCircle, 1, 1), German());
  const SheetPicture& q = PictureOn(designed.pages.front());
  EXPECT_NEAR(q.print_scale, 18.0 / 20.8, 1e-12);
  EXPECT_NE(q.caption.find("Maßstab 1 : 1,16"), std::string::npos) << q.caption;
}

}  // namespace
}  // namespace fsr::app
