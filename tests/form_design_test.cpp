// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design table itself: the facts every face builds on.
#include "app/form_design.h"
#include "app/log_place.h"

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

TEST(Contrast, RatiosAsReadabilityGuidelinesDefineThem) {
  const struct {
    Rgb a, b;
    double ratio;
  } cases[] = {
      {MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), 21.0},
      {MakeRgb(0, 0, 0), MakeRgb(255, 255, 255), 21.0},
      {MakeRgb(167, 167, 167), MakeRgb(167, 167, 167), 1.0},
      {MakeRgb(255, 255, 255), MakeRgb(167, 167, 167), 2.41},  // the designed check boxes
      {MakeRgb(0, 0, 0), MakeRgb(167, 167, 167), 8.73},
      {MakeRgb(255, 255, 255), MakeRgb(82, 82, 82), 7.81},
      {MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 4.00},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
  }
}

// The designed view keeps every designed colour; the high-contrast view
// brings every caption to 7:1 at least and changes no caption that had it.
TEST(Contrast, TheHighContrastViewMakesEveryCaptionReadable) {
  int changed = 0;
  for (const ControlDesign& d : Form1Design()) {
    EXPECT_EQ(TextColour(d, false), d.text) << d.name;
    if (!d.text) continue;
    const Rgb high = *TextColour(d, true);
    EXPECT_GE(ContrastRatio(high, GroundOf(d)), 7.0) << d.name;
    if (ContrastRatio(*d.text, GroundOf(d)) >= 7.0) {
      EXPECT_EQ(high, *d.text) << d.name;
    }
    changed += high != *d.text;
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(*TextColour(Design("CheckBox1"), true), MakeRgb(0, 0, 0));
  EXPECT_EQ(*TextColour(Design("RadioButton3"), true), MakeRgb(0, 0, 0));
  EXPECT_EQ(GroundOf(Design("RadioButton3")), MakeRgb(167, 167, 167));  // its group's face
  EXPECT_EQ(*TextColour(Design("Label8"), true), MakeRgb(255, 255, 255));
}

}  // namespace
// The desktop log never lies over the designed controls (which end at the
// client width of 1018 pixels, also in a maximised window): beside them
// where the screen has 300 pixels, else on the window's left, else over the
// picture's left part.
TEST(LogPlace, BesideTheControlsWhereTheScreenHasRoom) {
  ASSERT_EQ(ClientAreaNeeded().width, 1018);
  struct Case {
    const char* name;
    ScreenRect screen, window;
    ScreenRect log;
  };
  const Case cases[] = {
      {"laptop, maximised", {0, 0, 1366, 768}, {0, 20, 1366, 748}, {1018, 20, 348, 748}},
      {"full HD, maximised", {0, 0, 1920, 1080}, {0, 20, 1920, 1060}, {1018, 20, 760, 1060}},
      {"projector", {0, 0, 1024, 768}, {0, 20, 1024, 748}, {0, 20, 300, 748}},
      {"window on the right", {0, 0, 1920, 1080}, {880, 100, 1018, 708}, {120, 20, 760, 1060}},
      {"second screen", {1920, 0, 1366, 768}, {1920, 20, 1366, 748}, {2938, 20, 348, 748}},
  };
  for (const Case& c : cases) {
    const ScreenRect log = LogPlace(c.screen, c.window, 0, 20);
    EXPECT_EQ(log, c.log) << c.name;
    // Never over the controls: either right of them, or left of the window
    // or, with no room on either side, no further than the picture.
    const bool right_of_controls = log.left >= c.window.left + 1018;
    const bool left_of_window = log.right() <= c.window.left;
    EXPECT_TRUE(right_of_controls || left_of_window || log.right() <= c.window.left + 620)
        << c.name;
    EXPECT_LE(log.right(), c.screen.right()) << c.name;
  }
  // A frame of 4 pixels on each side is left room for.
  EXPECT_EQ(LogPlace({0, 0, 1366, 768}, {4, 24, 1018, 708}, 4, 20),
            (ScreenRect{1030, 20, 332, 744}));
}

}  // namespace fsr::app
