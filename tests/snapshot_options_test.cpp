// The snapshot command's options, without Qt and without running it.
#include "snapshot/snapshot_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/form_design.h"

namespace fsr {
namespace {

TEST(ParseDecimal, ReadsPointOrCommaExactly) {
  // A value counts steps of 10^-places: "-0,25" with 3 places is -250, "5" is 5000. Digits past
  // the last place are accepted while they are zeros, as in "1.1000".
  const struct {
    const char* text;
    int places;
    long long value;
  } good[] = {{"1.1", 3, 1100}, {"1,1", 3, 1100},  {"-0,25", 3, -250}, {"5", 3, 5000},
              {"+2", 0, 2},     {".5", 1, 5},      {"-90.0", 1, -900}, {"1.1000", 3, 1100},
              {"0", 0, 0},      {"4.999", 3, 4999}};
  for (const auto& c : good) {
    // Starting from true shows that the parser clears the flag itself on a good number; a flag it
    // left untouched would fail here.
    bool off_step = true;
    EXPECT_EQ(ParseDecimal(c.text, c.places, &off_step), c.value) << c.text;
    EXPECT_FALSE(off_step) << c.text;
  }
  // Text that is no number must leave off_step false, since the flag is what separates it from a
  // number that merely falls between two steps, such as 1.0001 with 3 places.
  for (const char* bad : {"", "-", ".", "1..1", "1.1.", "1e3", " 1", "0x10", "1,1,1", "--1"}) {
    bool off_step = true;
    EXPECT_FALSE(ParseDecimal(bad, 3, &off_step)) << bad;
    EXPECT_FALSE(off_step) << bad;
  }
  bool off_step = false;
  EXPECT_FALSE(ParseDecimal("1.0001", 3, &off_step));
  EXPECT_TRUE(off_step);
}

// Taking the vector by value lets the tests write arguments as a braced list. The program's own
// name is not among them.
ParsedSnapshot Parse(std::vector<std::string> args) {
  return ParseSnapshotArguments(args);
}

// Volts stay whole, amperes become milliamperes ("-4,999" gives -4999) and degrees of the gun
// angle become tenths ("-90" gives -900). Values that begin with a minus must be read as values,
// not as options.
TEST(ParseSnapshotArguments, ReadsEverySettingInTheSlidersUnits) {
  const ParsedSnapshot p = Parse(
      {"--out",  "a.PNG",       "--voltage", "10",      "--current", "-4,999",       "--angle",
       "-90",    "--rot-x",     "180",       "--rot-y", "-180",      "--beam-width", "5",
       "--axes", "--no-y-axis", "--no-cube", "--coils", "--page",    "coils"});
  // Stops here on a refusal, because the next line dereferences the options.
  ASSERT_TRUE(p.options) << p.error;
  const SnapshotOptions& o = *p.options;
  EXPECT_EQ(o.format, "png");
  EXPECT_EQ(o.voltage_volts, 10);
  EXPECT_EQ(o.current_milliamps, -4999);
  EXPECT_EQ(o.angle_tenth_degrees, -900);
  EXPECT_EQ(o.rot_x_degrees, 180);
  EXPECT_EQ(o.rot_y_degrees, -180);
  EXPECT_EQ(o.beam_width, 5);
  EXPECT_TRUE(o.axes && o.no_y_axis && o.no_cube && o.coils);
  EXPECT_FALSE(o.no_x_axis || o.no_z_axis || o.window);
  EXPECT_EQ(o.page, "coils");
}

// The limits of every ranged option are the design's: the ends are taken,
// one step beyond them is refused with the allowed range.
TEST(ParseSnapshotArguments, RangesAreTheSlidersRanges) {
  const struct {
    const char* flag;
    const char* slider;  // none: the beam-width buttons
    int places;
  } options[] = {{"--voltage", "ScrollBar4", 0}, {"--current", "ScrollBar3", 3},
                 {"--angle", "ScrollBar5", 1},   {"--rot-x", "ScrollBar1", 0},
                 {"--rot-y", "ScrollBar2", 0},   {"--beam-width", nullptr, 0}};
  // A count of steps as the user types it: -5001 steps of 0.001 is "-5.001".
  const auto text = [](int steps, int places) {
    char typed[32];
    // Printing with exactly `places` digits rounds away the error of the division, so the text
    // names the step itself; with 0 places no decimal point is written.
    std::snprintf(typed, sizeof typed, "%.*f", places, steps / std::pow(10.0, places));
    return std::string(typed);
  };
  for (const auto& o : options) {
    const int min = o.slider ? app::Design(o.slider).range.min : 1;
    const int max = o.slider ? app::Design(o.slider).range.max : app::kBeamWidths;
    for (int steps : {min, max}) {
      const ParsedSnapshot ok = Parse({"--out", "a.png", o.flag, text(steps, o.places)});
      EXPECT_TRUE(ok.options) << o.flag << " " << text(steps, o.places) << ": " << ok.error;
    }
    // One step outside at both ends: for the beam width that is 0 and 6. The message is checked
    // too, so that a refusal for another reason does not pass.
    for (int steps : {min - 1, max + 1}) {
      const ParsedSnapshot bad = Parse({"--out", "a.png", o.flag, text(steps, o.places)});
      EXPECT_FALSE(bad.options) << o.flag << " " << text(steps, o.places);
      EXPECT_NE(bad.error.find("is out of range; allowed: "), std::string::npos) << bad.error;
    }
  }
}

TEST(ParseSnapshotArguments, SaysWhatIsWrong) {
  // Each message is searched for as a part of the error, so a case may give only its telling
  // piece. 0.0005 is well formed but needs a fourth decimal, so it is reported as off the step and
  // not as no number.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--out", "a.png", "--colour"}, "--colour: unknown option"},
      {{"--out", "a.png", "--voltage"}, "--voltage: missing value"},
      {{"--out", "a.png", "--voltage", "401"}, "'401' is out of range; allowed: 10 to 400 volts"},
      {{"--out", "a.png", "--current", "0.0005"},
       "'0.0005' is off the slider's step; allowed: -5 to 5 amperes in steps of 0.001 (1.1 or "
       "1,1)"},
      {{"--out", "a.png", "--angle", "x"}, "'x' is not a number; allowed: -90 to 90 degrees"},
      {{"--out", "a.png", "--beam-width", "6"}, "allowed: 1 to 5 pixels"},
      {{"--out", "a.png", "--axes", "--axes"}, "--axes: given twice"},
      {{"--out", "a.png", "--page", "help"}, "allowed: info or coils"},
      {{"--out", "a.gif"}, "no known extension"},
      {{"--voltage", "300"}, "--out: missing"},
  };
  for (const auto& c : cases) {
    const ParsedSnapshot p = Parse(c.args);
    EXPECT_FALSE(p.options) << c.message;
    EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
  }
}

TEST(SnapshotUsage, ListsEveryOptionWithRangeAndStartValue) {
  const std::string usage = SnapshotUsage();
  // The pieces run up to the line break, so range, unit and the start value in parentheses are
  // fixed together; only the --page line is checked by its beginning.
  for (const char* line :
       {"  --voltage V        accelerating voltage, 10 to 400 volts in whole volts (250)\n",
        "  --current A        coil current, -5 to 5 amperes in steps of 0.001; decimal point\n"
        "                     or comma (1.1)\n",
        "  --angle DEG        gun angle against the vertical, -90 to 90 degrees in steps of 0.1 "
        "(0)\n",
        "  --rot-x DEG        view slider \"um die x-Achse\", -180 to 180 whole degrees (7)\n",
        "  --rot-y DEG        view slider \"links <-> rechts\", -180 to 180 whole degrees (-16)\n",
        "  --beam-width N     beam width, 1 to 5 pixels (2)\n", "  --page info|coils  ",
        "  --help             show this text\n"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
}

// The options reach the model through its controls: the frame and fields
// are those of the same settings made by hand.
TEST(ApplySnapshotOptions, SetsTheControlsAsAUserWould) {
  const ParsedSnapshot p =
      Parse({"--out", "a.png", "--voltage", "200", "--current", "1,5", "--angle", "-2.5", "--rot-x",
             "0", "--axes", "--no-z-axis", "--beam-width", "3", "--page", "info"});
  ASSERT_TRUE(p.options) << p.error;
  app::Form1Model model;
  model.WindowActivated();
  ApplySnapshotOptions(model, *p.options);
  EXPECT_EQ(model.Text("Edit1"), "200");
  EXPECT_EQ(model.Text("Edit2"), "1.5");
  EXPECT_EQ(model.Text("Edit3"), "-2.5");
  EXPECT_EQ(model.Text("Edit7"), "0");
  // --rot-y was not given, so the slider still stands at its start value, -16.
  EXPECT_EQ(model.Text("Edit8"), "-16");
  EXPECT_TRUE(model.Ticked("CheckBox1"));
  // --axes brings the box for the z-axis into view, and --no-z-axis then only clears its tick.
  EXPECT_TRUE(model.Visible("CheckBox4"));
  EXPECT_FALSE(model.Ticked("CheckBox4"));
  EXPECT_EQ(model.SelectedBeamWidth(), 3);
  EXPECT_EQ(model.page(), app::Page::Information);

  // The same settings in slider units: 1.5 A is 1500, -2.5 degrees is -25. No page is chosen here,
  // so the equal frame count also shows that choosing one draws no extra frame.
  app::Form1Model by_hand;
  by_hand.WindowActivated();
  by_hand.MoveScrollBar("ScrollBar4", 200);
  by_hand.MoveScrollBar("ScrollBar3", 1500);
  by_hand.MoveScrollBar("ScrollBar5", -25);
  by_hand.MoveScrollBar("ScrollBar1", 0);
  by_hand.SetTicked("CheckBox1", true);
  by_hand.SetTicked("CheckBox4", false);
  by_hand.Select("RadioButton3");
  EXPECT_EQ(model.frames_drawn(), by_hand.frames_drawn());
  const Raster& a = model.frame();
  const Raster& b = by_hand.frame();
  EXPECT_TRUE(std::equal(a.data(), a.data() + a.width() * a.height(), b.data()));
}

}  // namespace
}  // namespace fsr
