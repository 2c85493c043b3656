// The design table itself: the facts every face builds on.
#include "app/form_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace fsr::app {
namespace {

TEST(Form1Design, NamesAreUniqueAndParentsComeFirst) {
  std::set<std::string_view> seen;
  for (const ControlDesign& c : Form1Design()) {
    EXPECT_TRUE(seen.insert(c.name).second) << c.name << " twice";
    if (c.kind != Kind::Form) {
      EXPECT_TRUE(seen.count(c.parent)) << c.name << " before its parent";
    }
  }
  EXPECT_EQ(Form1Design().front().kind, Kind::Form);
}

// Every control lies inside its parent.
TEST(Form1Design, ControlsFitTheirParents) {
  for (const ControlDesign& c : Form1Design()) {
    if (c.kind == Kind::Form) continue;
    const ControlDesign& parent = Design(c.parent);
    const Size room =
        parent.kind == Kind::Form ? ClientAreaNeeded() : Size{parent.width, parent.height};
    EXPECT_GE(c.left, 0) << c.name;
    EXPECT_GE(c.top, 0) << c.name;
    EXPECT_LE(c.left + c.width, room.width) << c.name;
    EXPECT_LE(c.top + c.height, room.height) << c.name;
  }
  EXPECT_EQ(ClientAreaNeeded().width, 1018);
  EXPECT_EQ(ClientAreaNeeded().height, 763);
}

// The keyboard order: the designed walk through the window, each stop once.
TEST(Form1Design, TabOrderIsTheDesignedOne) {
  std::vector<std::pair<int, std::string_view>> stops;
  for (const ControlDesign& c : Form1Design())
    if (c.tab > 0) stops.emplace_back(c.tab, c.name);
  std::sort(stops.begin(), stops.end());
  std::vector<std::string_view> order;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(stops[i].first, static_cast<int>(i) + 1) << stops[i].second;
    order.push_back(stops[i].second);
  }
  const std::vector<std::string_view> designed = {
      "ScrollBar1",   "ScrollBar2",   "Button3",      "Edit7",     "Edit8",        "CheckBox1",
      "CheckBox2",    "CheckBox3",    "CheckBox4",    "CheckBox5", "RadioButton1", "RadioButton2",
      "RadioButton3", "RadioButton4", "RadioButton5", "CheckBox6", "ScrollBar4",   "ScrollBar3",
      "ScrollBar5",   "Edit1",        "Edit2",        "Edit3",     "Button4",      "Button5",
      "Button6",      "Button1",      "Button2",      "Button7",   "Button8",      "Button9"};
  EXPECT_EQ(order, designed);
}

TEST(Form1Design, ScrollBarsStartInsideTheirRanges) {
  int bars = 0;
  for (const ControlDesign& c : Form1Design()) {
    if (c.kind != Kind::ScrollBar) continue;
    ++bars;
    EXPECT_LE(c.range.min, c.range.start) << c.name;
    EXPECT_LE(c.range.start, c.range.max) << c.name;
  }
  EXPECT_EQ(bars, 5);
  int selected = 0;
  for (int width = 1; width <= kBeamWidths; ++width)
    selected += Design("RadioButton" + std::to_string(width)).checked;
  EXPECT_EQ(selected, 1);
}

TEST(Form1Design, PicturesWithWordsComeInTheUsersLanguage) {
  struct Case {
    const char* image;
    Language language;
    const char* file;
  } const cases[] = {
      {"Image1", Language::German, "info.jpg"},   {"Image1", Language::English, "info_en.jpg"},
      {"Image3", Language::German, "coils.jpg"},  {"Image3", Language::English, "coils_en.jpg"},
      {"Image2", Language::German, "credit.png"}, {"Image2", Language::English, "credit.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureFile(Design(c.image), c.language), c.file) << c.image;
  }
}

}  // namespace
}  // namespace fsr::app
