// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test's link hides what would give the answer away: the model measures
// nothing, the coils' page stays shut, the saved table holds no result and
// no field and still reads back for the teacher, and the address keeps the
// list.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/accessible_texts.h"
#include "app/apply_settings.h"
#include "app/form1_model.h"
#include "app/hidden_parts.h"
#include "app/link_query.h"
#include "app/log_file.h"
#include "app/measurement_log.h"

namespace fsr::app {
namespace {

TEST(TestMode, TheListNamesWhatIsHidden) {
  struct Case {
    const char* list;
    std::optional<Hidden> hidden;
    const char* again;  // the list as the address writes it
  };
  const Case cases[] = {
      {"evaluation", Hidden{.evaluation = true}, "evaluation"},
      {"coils,measure", Hidden{.measure = true, .coils = true}, "measure,coils"},
      {"electron,electron", Hidden{.electron = true}, "electron"},
      {"evaluation,measure,electron,coils", Hidden{true, true, true, true},
       "evaluation,measure,electron,coils"},
      {"", std::nullopt, ""},
      {"evaluation,,coils", std::nullopt, ""},
      {"answer", std::nullopt, ""},
      {"Evaluation", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HiddenFromWord(c.list), c.hidden) << c.list;
    if (c.hidden) {
      EXPECT_EQ(HiddenWord(*c.hidden), c.again) << c.list;
    }
  }
}

// A model set up by a test's link.
struct Lesson {
  explicit Lesson(std::string_view query) {
    model.WindowActivated();
    ApplySettings(model, ParseLinkQuery(query).settings);
  }
  Form1Model model{","};
};

TEST(TestMode, ALinkHidesTheMeasuringAndTheCoilsPageAndTheAddressKeepsIt) {
  Lesson plain("tube=r150-n130&current=1,2");
  Lesson test("tube=r150-n130&current=1,2&hide=measure,coils");
  EXPECT_TRUE(plain.model.CanMeasureDiameter());
  EXPECT_FALSE(test.model.CanMeasureDiameter()) << "the circle goes round, but is not measured";
  test.model.MeasureDiameter();
  EXPECT_TRUE(test.model.log().rows().empty());
  // The picture's words for a screen reader give no radius.
  EXPECT_NE(PictureDescription(plain.model).find("cm Radius"), std::string::npos);
  EXPECT_EQ(PictureDescription(test.model), "Elektronenstrahl: eine Kreisbahn");
  // The coils' page: no button on the window or on the information page.
  EXPECT_TRUE(plain.model.Visible(Id::CoilsButton));
  EXPECT_FALSE(test.model.Visible(Id::CoilsButton));
  test.model.Click(Id::InfoButton);
  EXPECT_FALSE(test.model.Visible(Id::CoilsButton));
  test.model.Click(Id::CoilsButton);
  EXPECT_NE(test.model.page(), Page::CoilData);
  // Nor does a link that asks for the page open it.
  EXPECT_NE(Lesson("page=coils&hide=coils").model.page(), Page::CoilData);
  // Whatever is clicked, the address keeps the list.
  test.model.Click(Id::CurrentZero);
  EXPECT_NE(LinkQuery(test.model).find("hide=measure,coils"), std::string::npos)
      << LinkQuery(test.model);
  EXPECT_EQ(LinkQuery(plain.model).find("hide"), std::string::npos);
}

// The saved table of a test: its rows, no e/m, no evaluation, no field, no
// program's diameter; the teacher evaluates it as the student's log would.
TEST(TestMode, TheSavedTableHoldsNoneOfItAndTheTeacherEvaluatesIt) {
  Lesson lesson("tube=r150-n130&hide=evaluation,measure,coils");
  Form1Model& model = lesson.model;
  for (const auto& [volts, diameter] : {std::pair{200, "11,9"}, {250, "13,4"}, {300, "14,6"}}) {
    model.MoveScrollBar(Id::VoltageSlider, volts);
    model.TakeMeasurement();
    ASSERT_TRUE(model.SetDiameter(model.log().rows().size() - 1, diameter));
  }
  const auto& rows = model.log().rows();
  const std::string plain = TableCsv(rows, model.world().apparatus, model.log().uncertainty(), ",");
  const std::string test = TableCsv(rows, model.world().apparatus, model.log().uncertainty(), ",",
                                    German(), model.hidden());
  EXPECT_NE(plain.find("Auswertung"), std::string::npos);
  EXPECT_EQ(test.find("Auswertung"), std::string::npos);
  EXPECT_EQ(test.find("verträglich"), std::string::npos);
  // U; I; B; angle; d; Δd; r; e/m; ±; ± %; d Programm; Hinweis; Aufbau
  EXPECT_NE(test.find("\r\n200;1,1;;0;11,9;;5,95;;;;;;r150-n130\r\n"), std::string::npos) << test;
  const LogFile file = ReadLogFile(test, German());
  ASSERT_TRUE(file.error.empty()) << file.error;
  ASSERT_EQ(file.rows.size(), rows.size());
  EXPECT_EQ(EvaluationLines(file.rows, DesignedApparatus(), file.uncertainty, ","),
            EvaluationLines(rows, model.world().apparatus, model.log().uncertainty(), ","));
}

}  // namespace
}  // namespace fsr::app
