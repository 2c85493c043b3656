// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in the C library's German number locale. Qt puts the environment's
// LC_NUMERIC into the C library at start-up, so in a German classroom
// printf and strtod write and read "1,5" for 1.5. The program's numbers must
// not follow: the separator it shows is passed in, and files, JSON and the
// diameter a student types read the same in every locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/apply_settings.h"
#include "app/form1_model.h"
#include "app/measurement_log.h"
#include "app/number_format.h"
#include "tests/json.h"
#include "web/bridge.h"

namespace fsr::app {
namespace {

class GermanNumberLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
      GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this machine";
    }
    // The fault this guards against needs a C library that really writes a
    // comma now.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5");
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_F(GermanNumberLocale, FieldsShowOneSeparator) {
  EXPECT_EQ(FormatFloat(1.1L, ","), "1,1");
  EXPECT_EQ(FormatFloat(10.0L, ","), "10");
  EXPECT_EQ(FormatFloat(-0.25L, "."), "-0.25");
  EXPECT_EQ(FormatFixed(7.5, 2, ","), "7,50");
  EXPECT_EQ(FormatFixed(1.75882, 3, "."), "1.759");
  EXPECT_EQ(FormatGeneral(0.5, 6), "0.5");

  Form1Model german(",");
  german.WindowActivated();
  EXPECT_EQ(german.Text("Edit2"), "1,1");  // the coil current at start-up
  german.MoveScrollBar("ScrollBar3", -250);
  EXPECT_EQ(german.Text("Edit2"), "-0,25");
}

TEST_F(GermanNumberLocale, ATypedDiameterIsReadWholeAndWrittenBackTheSame) {
  for (const char* typed : {"8,5", "8.5", " 8,50 "}) {
    const DiameterInput input = ParseDiameter(typed, DesignedApparatus());
    ASSERT_TRUE(input.accepted) << typed;
    EXPECT_EQ(input.centimetres, 8.5) << typed;
  }
  EXPECT_FALSE(ParseDiameter("8,5,1", DesignedApparatus()).accepted);

  Form1Model model(",");
  model.WindowActivated();
  model.TakeMeasurement();
  ASSERT_TRUE(model.SetDiameter(0, "8,5"));
  const std::string csv = TableCsv(model.log().rows(), DesignedApparatus(), {}, ",");
  // The row: 250 V; 1,1 A; B; 0 degrees; d = 8,5; r = 4,25; e/m with a comma.
  const std::size_t row = csv.find("\r\n250;");
  ASSERT_NE(row, std::string::npos) << csv;
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = row + 2; i < csv.size() && csv[i] != '\r'; ++i) {
    if (csv[i] == ';') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += csv[i];
    }
  }
  cells.push_back(cell);
  ASSERT_GE(cells.size(), 7u);
  EXPECT_EQ(cells[1], "1,1");
  EXPECT_EQ(cells[4], "8,5");
  EXPECT_EQ(cells[5], "");  // no uncertainty of its own: the series'
  EXPECT_EQ(cells[6], "4,25");
  // Read back as a spreadsheet would: the comma is the decimal separator.
  for (std::string& c : cells)
    std::replace(c.begin(), c.end(), ',', '.');
  EXPECT_EQ(ParseDecimal(cells[4]), 8.5);
  const std::optional<double> q = ParseDecimal(cells[7]);
  ASSERT_TRUE(q);
  EXPECT_NEAR(*q * 1e11, *model.log().rows()[0].specific_charge(), 0.0005e11);

  const std::string copied = TableTabSeparated(model.log().rows(), DesignedApparatus(), {}, ",");
  EXPECT_NE(copied.find("\t8,5\t\t4,25\t"), std::string::npos) << copied;
  EXPECT_EQ(copied.find(",,"), std::string::npos) << copied;
}

// A number a face hands over is read with either decimal sign whatever the
// C library's locale says.
TEST_F(GermanNumberLocale, AFacesNumberIsReadWithEitherSign) {
  Form1Model model(",");
  model.WindowActivated();
  const Setting& current = *FindSetting("current");
  ASSERT_TRUE(SetSetting(model, current, "1.25"));
  EXPECT_EQ(model.Position(Id::CurrentSlider), 1250);
  ASSERT_TRUE(SetSetting(model, current, "-0,5"));
  EXPECT_EQ(model.Position(Id::CurrentSlider), -500);
}

TEST_F(GermanNumberLocale, TheBrowsersJsonKeepsItsDecimalPoints) {
  web::Bridge bridge(",", false);
  bridge.Start();
  bridge.model().TakeMeasurement();
  ASSERT_TRUE(bridge.model().SetDiameter(0, "8,5"));
  // The plot's points are numbers for JavaScript: a decimal point, and no
  // comma inside a number that would split it into two (the JSON would not
  // parse, or the point would have three numbers).
  const test::Json log = test::ParseJson(bridge.LogJson());
  const test::Json& first = log["plot"]["points"][0];
  ASSERT_EQ(first.array().size(), 2u);
  EXPECT_NE(first[0].number(), std::floor(first[0].number()));
}

}  // namespace
}  // namespace fsr::app
