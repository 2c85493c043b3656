// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour over the application model, without any widget.
#include "app/form1_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/form_design.h"

namespace fsr::app {
namespace {

// Drives the application model by control names and checks what comes back: texts, ticks,
// visibility, the simulation state, and how often the trajectory ran or a frame was drawn. The
// fixture activates its model in the constructor, so a TEST_F starts from two trajectory runs and
// one frame, whereas a plain TEST builds its own model and starts before activation. Expected
// costs are written as differences from that start. The larger tests walk tables of actions,
// either with a fresh model for each case or with one model carried from step to step, where the
// order of the rows matters.
class Form1ModelTest : public ::testing::Test {
 protected:
  Form1ModelTest() { model.WindowActivated(); }

  // Trajectory runs and frames drawn by `action`.
  std::pair<int, int> Count(const std::function<void(Form1Model&)>& action) {
    // Both counters are read before the action, so the result is a difference and the runs and
    // frames of creation and activation drop out. A voltage move takes the counters from 2 and 1
    // to 3 and 2, which gives {1, 1}.
    const int runs = model.trajectory_runs(), frames = model.frames_drawn();
    action(model);
    return {model.trajectory_runs() - runs, model.frames_drawn() - frames};
  }

  Form1Model model;
};

TEST_F(Form1ModelTest, StartsWithTheDesignedValuesAndOneRebuild) {
  EXPECT_EQ(model.Text("Edit1"), "250");
  EXPECT_EQ(model.Text("Edit2"), "1.1");
  EXPECT_EQ(model.Text("Edit3"), "0");
  EXPECT_EQ(model.Text("Edit7"), "7");
  EXPECT_EQ(model.Text("Edit8"), "-16");
  // The three axis boxes start ticked but hidden, because the coordinate system they belong to
  // (CheckBox1) starts off. A tick and its visibility are separate values in the model.
  for (const char* axis : {"CheckBox2", "CheckBox3", "CheckBox4"}) {
    EXPECT_TRUE(model.Ticked(axis));
    EXPECT_FALSE(model.Visible(axis));
  }
  EXPECT_FALSE(model.Ticked("CheckBox1"));
  EXPECT_TRUE(model.Ticked("CheckBox5"));
  EXPECT_FALSE(model.Ticked("CheckBox6"));
  EXPECT_EQ(model.SelectedBeamWidth(), 2);
  EXPECT_EQ(model.page(), Page::Simulation);
  EXPECT_EQ(model.world().state.run.SampleCount, 6666);
  // Creation runs the trajectory once, the first activation rebuilds once;
  // later activations (back from another application) do not.
  EXPECT_EQ(model.trajectory_runs(), 2);
  // Creation draws nothing, so this one frame comes from the activation in the fixture's
  // constructor.
  EXPECT_EQ(model.frames_drawn(), 1);
  model.WindowActivated();
  EXPECT_EQ(model.trajectory_runs(), 2);
  // The first frame is complete: the arrow is filled.
  EXPECT_EQ(model.frame().at(300, 300), kArrowFill);
}

// Uses no fixture, because the fixture would already have activated the model. This is the state
// between creation and the first activation: one run, no frame, and a paint request is enough to
// get a frame.
TEST(Form1Model, CreationDrawsNothingAndAPaintDrawsTheStateAsItIs) {
  Form1Model model;
  EXPECT_EQ(model.trajectory_runs(), 1);
  EXPECT_EQ(model.frames_drawn(), 0);
  model.PaintRequested();
  EXPECT_EQ(model.frames_drawn(), 1);
}

// Slider positions are whole numbers and the fields show them scaled: ScrollBar5 counts tenths, so
// -15 reads "-1,5", and ScrollBar3 counts thousandths, so -250 reads "-0,25". The separator is
// handed to the constructor, so the model needs no global locale here.
TEST(Form1Model, FieldsUseTheLocalesSeparatorAndTheAsciiMinus) {
  Form1Model german(",");
  EXPECT_EQ(german.Text("Edit2"), "1,1");
  german.MoveScrollBar("ScrollBar5", -15);
  EXPECT_EQ(german.Text("Edit3"), "-1,5");
  german.MoveScrollBar("ScrollBar3", -250);
  EXPECT_EQ(german.Text("Edit2"), "-0,25");
  // ScrollBar2 is shown unscaled, so this checks the minus sign on a field that has no separator.
  german.MoveScrollBar("ScrollBar2", -40);
  EXPECT_EQ(german.Text("Edit8"), "-40");
}

// One row of the table below: an action and what it should add to the two counters. The numbers
// are increases, not totals, because they are compared with the result of Count.
struct HandlerCase {
  const char* name;
  std::function<void(Form1Model&)> action;
  int trajectory_runs;
  int frames;
  // GoogleTest finds this overload through the type's namespace and prints the case's name in
  // messages. Without it the object would be printed as raw bytes.
  friend void PrintTo(const HandlerCase& c, std::ostream* out) { *out << c.name; }
};

// Joins the activated model of the fixture with one table row. GoogleTest builds a new fixture for
// each row, so no case sees what another one changed.
class HandlerTest : public Form1ModelTest, public ::testing::WithParamInterface<HandlerCase> {};

// Apparatus changes recompute the trajectory before the frame; view and
// display changes only draw; a value set to what it already is raises
// nothing.
TEST_P(HandlerTest, RecomputesOrRedrawsAsDesigned) {
  const HandlerCase& c = GetParam();
  const auto [runs, frames] = Count(c.action);
  EXPECT_EQ(runs, c.trajectory_runs);
  EXPECT_EQ(frames, c.frames);
}

// Starting positions decide several rows. ScrollBar1 starts at 7 and ScrollBar4 at 250, so setting
// those values again costs nothing. ViewReset moves two sliders, from 7 and -16 to 0, with one
// frame for each. Button5 and Button4 draw a frame of their own besides what their slider causes:
// CurrentToZero gives one run and two frames, AngleAlreadyZero only the button's frame.
// HiddenAxisBox shows that a tick on an invisible box still redraws. The last argument turns the
// case name into the test's suffix, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, HandlerTest,
    ::testing::Values(
        HandlerCase{"ViewAboutX", [](Form1Model& m) { m.MoveScrollBar("ScrollBar1", 30); }, 0, 1},
        HandlerCase{"ViewLeftRight", [](Form1Model& m) { m.MoveScrollBar("ScrollBar2", 40); }, 0,
                    1},
        HandlerCase{"SameViewAgain", [](Form1Model& m) { m.MoveScrollBar("ScrollBar1", 7); }, 0, 0},
        HandlerCase{"ViewReset", [](Form1Model& m) { m.Click("Button3"); }, 0, 2},
        HandlerCase{"Voltage", [](Form1Model& m) { m.MoveScrollBar("ScrollBar4", 300); }, 1, 1},
        HandlerCase{"Current", [](Form1Model& m) { m.MoveScrollBar("ScrollBar3", -2000); }, 1, 1},
        HandlerCase{"GunAngle", [](Form1Model& m) { m.MoveScrollBar("ScrollBar5", 450); }, 1, 1},
        HandlerCase{"SameVoltage", [](Form1Model& m) { m.MoveScrollBar("ScrollBar4", 250); }, 0, 0},
        HandlerCase{"CurrentToZero", [](Form1Model& m) { m.Click("Button5"); }, 1, 2},
        HandlerCase{"AngleAlreadyZero", [](Form1Model& m) { m.Click("Button4"); }, 0, 1},
        HandlerCase{"Axes", [](Form1Model& m) { m.SetTicked("CheckBox1", true); }, 0, 1},
        HandlerCase{"HiddenAxisBox", [](Form1Model& m) { m.SetTicked("CheckBox3", false); }, 0, 1},
        HandlerCase{"Cube", [](Form1Model& m) { m.SetTicked("CheckBox5", false); }, 0, 1},
        HandlerCase{"CubeAlreadyShown", [](Form1Model& m) { m.SetTicked("CheckBox5", true); }, 0,
                    0},
        HandlerCase{"Coils", [](Form1Model& m) { m.SetTicked("CheckBox6", true); }, 0, 1},
        HandlerCase{"BeamWidth", [](Form1Model& m) { m.Select("RadioButton5"); }, 0, 1},
        HandlerCase{"SameBeamWidth", [](Form1Model& m) { m.Select("RadioButton2"); }, 0, 0},
        HandlerCase{"InfoPage", [](Form1Model& m) { m.Click("Button1"); }, 0, 0},
        HandlerCase{"CoilPage", [](Form1Model& m) { m.Click("Button7"); }, 0, 0},
        HandlerCase{"Paint", [](Form1Model& m) { m.PaintRequested(); }, 0, 1},
        HandlerCase{"ActivatedAgain", [](Form1Model& m) { m.WindowActivated(); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each page is left by Escape, and the button that opened it must be visible again afterwards, not
// just the page value reset.
TEST_F(Form1ModelTest, EscapeGoesBackFromEitherPage) {
  model.EscapePressed();  // nothing to close
  EXPECT_EQ(model.page(), Page::Simulation);
  model.Click("Button1");
  model.EscapePressed();
  EXPECT_EQ(model.page(), Page::Simulation);
  EXPECT_TRUE(model.Visible("Button1"));
  model.Click("Button7");
  model.EscapePressed();
  EXPECT_EQ(model.page(), Page::Simulation);
  EXPECT_TRUE(model.Visible("Button7"));
  model.Click("Button1");
  model.Click("Button7");  // the coil page over the information page
  // The pages do not stack: one Escape from the coil page lands on the simulation, although the
  // information page was opened first.
  model.EscapePressed();
  EXPECT_EQ(model.page(), Page::Simulation);
  EXPECT_FALSE(model.Visible("Panel4"));
}

// Both view sliders are put to 0 before counting, so their own frames stay out of the result.
// Button3 then finds nothing to change and draws nothing, in contrast to Button5 below, which
// draws once even when the current is already 0.
TEST_F(Form1ModelTest, ResettingTheViewWhenAlreadyAtZeroDoesNothing) {
  model.MoveScrollBar("ScrollBar1", 0);
  model.MoveScrollBar("ScrollBar2", 0);
  EXPECT_EQ(Count([](Form1Model& m) { m.Click("Button3"); }), std::make_pair(0, 0));
  model.MoveScrollBar("ScrollBar3", 0);
  EXPECT_EQ(Count([](Form1Model& m) { m.Click("Button5"); }), std::make_pair(0, 1));
  // The exact comparison holds the model to a field of precisely zero at zero current, with no
  // rounding remainder.
  EXPECT_EQ(model.world().state.inputs.B, 0.0L);
  // Only one view slider away from 0: one change, one frame.
  model.MoveScrollBar("ScrollBar2", 12);
  EXPECT_EQ(Count([](Form1Model& m) { m.Click("Button3"); }), std::make_pair(0, 1));
  EXPECT_EQ(model.Text("Edit8"), "0");
}

// Follows slider positions into the state and the fields. ScrollBar4 is taken as it is, ScrollBar3
// is divided by 1000 (-5000 becomes -5.0) and ScrollBar5 by 10 (300 reads "30"). Whole results are
// shown without a separator.
TEST_F(Form1ModelTest, SlidersSetTheStateAndTheFields) {
  model.MoveScrollBar("ScrollBar4", 400);
  model.MoveScrollBar("ScrollBar3", -5000);
  model.MoveScrollBar("ScrollBar5", 300);
  // A reference, not a copy: the checks on BeamWidth and CubeVisible further down read changes
  // made after this line.
  const SimState& s = model.world().state;
  EXPECT_EQ(s.inputs.U, 400);
  EXPECT_EQ(s.inputs.I, -5.0L);
  // Only the sign is checked: a negative current must give a negative field.
  EXPECT_LT(s.inputs.B, 0.0L);
  EXPECT_EQ(model.Text("Edit1"), "400");
  EXPECT_EQ(model.Text("Edit2"), "-5");
  EXPECT_EQ(model.Text("Edit3"), "30");
  model.Select("RadioButton4");
  EXPECT_EQ(s.switches.BeamWidth, 4);
  // The radio buttons exclude each other, so choosing RadioButton4 has to clear RadioButton2, the
  // one chosen at the start.
  EXPECT_TRUE(model.Ticked("RadioButton4"));
  EXPECT_FALSE(model.Ticked("RadioButton2"));
  model.SetTicked("CheckBox5", false);
  EXPECT_FALSE(s.switches.CubeVisible);
}

// A position outside the range is moved to the nearest end instead of being refused: 1000 becomes
// 400, and -901, one step too low, becomes -900. The field shows the limited value, "-90".
TEST_F(Form1ModelTest, PositionsStayWithinTheSlidersRanges) {
  model.MoveScrollBar("ScrollBar4", 1000);
  EXPECT_EQ(model.Position("ScrollBar4"), 400);
  model.MoveScrollBar("ScrollBar5", -901);
  EXPECT_EQ(model.Position("ScrollBar5"), -900);
  EXPECT_EQ(model.Text("Edit3"), "-90");
}

// Copies the whole picture, so it can still be compared after the raster has been drawn again. The
// width is widened before the multiplication, so the product is formed in the pointer-difference
// type.
std::vector<Rgb> Pixels(const Raster& r) {
  return {r.data(), r.data() + static_cast<std::ptrdiff_t>(r.width()) * r.height()};
}

// Every action refuses a name that is no control's and a control of another
// kind in the same way: it says so and changes nothing, neither a value nor
// the picture (a tick on the voltage slider would have set U to 0 V).
TEST_F(Form1ModelTest, RefusesUnknownNamesAndWrongKindsAlike) {
  // The first five rows use names that no control has, the other eight a control of the wrong
  // kind. The last two pass an Id instead of a name, so both ways of addressing a control are held
  // to the same answer.
  const struct {
    const char* what;
    std::function<Refusal(Form1Model&)> action;
    Refusal refusal;
  } cases[] = {
      {"move ScrollBar9", [](Form1Model& m) { return m.MoveScrollBar("ScrollBar9", 1); },
       Refusal::UnknownControl},
      {"click Button10", [](Form1Model& m) { return m.Click("Button10"); },
       Refusal::UnknownControl},
      {"tick an empty name", [](Form1Model& m) { return m.SetTicked("", true); },
       Refusal::UnknownControl},
      {"key on Slider", [](Form1Model& m) { return m.PressSliderKey("Slider", SliderKey::Up); },
       Refusal::UnknownControl},
      {"select RadioButton6", [](Form1Model& m) { return m.Select("RadioButton6"); },
       Refusal::UnknownControl},
      {"untick ScrollBar4", [](Form1Model& m) { return m.SetTicked("ScrollBar4", false); },
       Refusal::WrongKind},
      {"click ScrollBar4", [](Form1Model& m) { return m.Click("ScrollBar4"); }, Refusal::WrongKind},
      {"move Button1", [](Form1Model& m) { return m.MoveScrollBar("Button1", 5); },
       Refusal::WrongKind},
      {"key on Edit1", [](Form1Model& m) { return m.PressSliderKey("Edit1", SliderKey::End); },
       Refusal::WrongKind},
      {"select CheckBox1", [](Form1Model& m) { return m.Select("CheckBox1"); }, Refusal::WrongKind},
      {"tick RadioButton4", [](Form1Model& m) { return m.SetTicked("RadioButton4", true); },
       Refusal::WrongKind},
      {"click the picture", [](Form1Model& m) { return m.Click(Id::Picture); }, Refusal::WrongKind},
      {"tick the voltage by id",
       [](Form1Model& m) { return m.SetTicked(Id::VoltageSlider, false); }, Refusal::WrongKind},
  };
  for (const auto& c : cases) {
    // Must be a copy. A reference would follow the model, and the comparisons below would compare
    // the state with itself.
    const FormState before = model.state();
    const int frames = model.frames_drawn(), runs = model.trajectory_runs();
    const std::vector<Rgb> picture = Pixels(model.frame());
    EXPECT_EQ(c.action(model), c.refusal) << c.what;
    EXPECT_EQ(model.state().value, before.value) << c.what;
    EXPECT_EQ(model.state().visible, before.visible) << c.what;
    EXPECT_EQ(model.state().text, before.text) << c.what;
    EXPECT_EQ(model.frames_drawn(), frames) << c.what;
    EXPECT_EQ(model.trajectory_runs(), runs) << c.what;
    // Adds to the frame counter check: the counter catches a redraw that gives the same picture,
    // this one catches changed pixels without a counted frame. Comparing inside EXPECT_TRUE keeps
    // pixel values out of the failure message.
    EXPECT_TRUE(Pixels(model.frame()) == picture) << c.what;
  }
  EXPECT_EQ(model.world().state.inputs.U, 250);
  // What a face reports of a refusal names the control.
  EXPECT_EQ(Explain(Refusal::UnknownControl, "Button10"), "no control is named “Button10”");
  EXPECT_EQ(Explain(Refusal::WrongKind, "ScrollBar4"),
            "the control “ScrollBar4” cannot take this action");
  EXPECT_EQ(Explain(Refusal::None, "Button1"), "");
  // The same actions on the right kind are taken.
  EXPECT_EQ(model.Select("RadioButton4"), Refusal::None);
  EXPECT_EQ(model.SelectedBeamWidth(), 4);
  EXPECT_EQ(model.SetTicked("CheckBox1", true), Refusal::None);
  EXPECT_EQ(model.PressSliderKey(Id::VoltageSlider, SliderKey::End), Refusal::None);
  EXPECT_EQ(model.world().state.inputs.U, 400);
}

// Switching the coordinate system hides or shows the axis boxes but leaves their ticks alone.
// CheckBox3 is cleared while visible, hidden together with the others, and must come back cleared
// while CheckBox2 and CheckBox4 come back ticked.
TEST_F(Form1ModelTest, CoordinateSystemKeepsTheAxisTicks) {
  model.SetTicked("CheckBox1", true);
  EXPECT_TRUE(model.world().state.switches.AxesVisible);
  EXPECT_TRUE(model.Visible("CheckBox3"));
  model.SetTicked("CheckBox3", false);
  model.SetTicked("CheckBox1", false);
  EXPECT_FALSE(model.world().state.switches.AxesVisible);
  EXPECT_FALSE(model.Visible("CheckBox2"));
  EXPECT_FALSE(model.Visible("CheckBox3"));
  model.SetTicked("CheckBox1", true);
  EXPECT_TRUE(model.Ticked("CheckBox2"));
  EXPECT_FALSE(model.Ticked("CheckBox3"));
  EXPECT_TRUE(model.Ticked("CheckBox4"));
}

// Pages: which panel and picture are shown and which buttons offer the way.
struct PageState {
  bool panel, info, coils;  // Panel4 shown; Image1 or Image3 on top
  bool button1, button6, button7, button8;
  // The defaulted comparison covers all seven flags, so a step of the walk fails if just one
  // button is wrong.
  friend bool operator==(const PageState&, const PageState&) = default;
};

// Reduces the visibility flags to what the user would see. The images count only while Panel4 is
// shown, and Image3 lies on top: if both images are visible, coils is true and info is false.
PageState Read(const Form1Model& m) {
  const bool panel = m.Visible("Panel4");
  return {panel,
          panel && m.Visible("Image1") && !m.Visible("Image3"),
          panel && m.Visible("Image3"),
          m.Visible("Button1"),
          m.Visible("Button6"),
          m.Visible("Button7"),
          m.Visible("Button8")};
}

// The six steps cover each change between two of the three pages, in both directions. They share
// one model and each begins on the page where the previous one ended, so rows cannot be reordered
// freely.
TEST_F(Form1ModelTest, PagesSwitchLikeTheirButtonsSay) {
  const PageState simulation{false, false, false, true, false, true, false};
  const PageState information{true, true, false, false, true, true, false};
  const PageState coil_data{true, false, true, true, false, false, true};
  ASSERT_EQ(Read(model), simulation);
  const struct {
    const char* step;
    const char* button;
    PageState after;
    Page page;
  } walk[] = {
      {"simulation -> information", "Button1", information, Page::Information},
      {"information -> simulation", "Button6", simulation, Page::Simulation},
      {"simulation -> coil data", "Button7", coil_data, Page::CoilData},
      {"coil data -> information", "Button1", information, Page::Information},
      {"information -> coil data", "Button7", coil_data, Page::CoilData},
      {"coil data -> simulation", "Button8", simulation, Page::Simulation},
  };
  for (const auto& w : walk) {
    // Only a visible button can be pressed by a user. ASSERT ends the test here, since the later
    // steps would start from the wrong page.
    ASSERT_TRUE(model.Visible(w.button)) << w.step;
    model.Click(w.button);
    EXPECT_EQ(Read(model), w.after) << w.step;
    EXPECT_EQ(model.page(), w.page) << w.step;
  }
  // Info, Spulendaten, then the middle Simulation: the left button is Info.
  model.Click("Button1");
  model.Click("Button7");
  model.Click("Button8");
  EXPECT_TRUE(model.Visible("Button1"));
  EXPECT_FALSE(model.Visible("Button6"));
}

// An open page does not block the sliders: the current change still costs one run and one frame,
// and it does not close the page.
TEST_F(Form1ModelTest, ApparatusStaysUsableWhileAPageIsShown) {
  model.Click("Button7");
  EXPECT_EQ(Count([](Form1Model& m) { m.MoveScrollBar("ScrollBar3", 2000); }),
            std::make_pair(1, 1));
  EXPECT_EQ(model.page(), Page::CoilData);
}

// With no log open, the button sets the closed flag at once. The path with a question first is in
// EndClosesTheLogInEveryPath.
TEST_F(Form1ModelTest, EndAsksTheWindowToClose) {
  EXPECT_FALSE(model.state().closed);
  model.Click("Button2");
  EXPECT_TRUE(model.state().closed);
}

// A button that hides itself hands the keyboard to the one shown in its
// place; with none there, the view's first slider takes it.
TEST_F(Form1ModelTest, TheKeyboardGoesToTheButtonShownInThePressedOnesPlace) {
  const struct {
    const char* pressed;
    const char* focus;
  } cases[] = {{"Button1", "Button6"}, {"Button6", "Button1"},    {"Button7", "Button8"},
               {"Button8", "Button7"}, {"Button2", "ScrollBar1"}, {"NoSuchControl", "ScrollBar1"}};
  for (const auto& c : cases) {
    // The focus is asked for after the click, when the pressed button has given way to its
    // partner. The rows come in pairs that open and close a page, so Button6 and Button8 are on
    // show when their turn comes. The made-up name is not clicked, only looked up.
    if (std::string_view(c.pressed) != "NoSuchControl") model.Click(c.pressed);
    EXPECT_EQ(model.FocusAfterHidden(c.pressed), c.focus) << c.pressed;
  }
}

// A log left open would outlive the window and keep the program running.
TEST_F(Form1ModelTest, EndClosesTheLogInEveryPath) {
  model.Click("Button9");
  model.Click("Button2");
  EXPECT_TRUE(model.state().closed);
  EXPECT_FALSE(model.state().log_open);

  // A second model is needed because the first one is already closed. One measurement is what
  // makes the button ask before it discards the log.
  Form1Model asked;
  asked.WindowActivated();
  asked.Click("Button9");
  asked.TakeMeasurement();
  asked.Click("Button2");
  ASSERT_TRUE(asked.state().asking_to_discard);
  asked.AnswerDiscard(false);
  EXPECT_TRUE(asked.state().log_open);  // kept: the user went on measuring
  // The refusal must not stick: pressing the button again asks again, and only the answer true
  // closes both the window and the log.
  asked.Click("Button2");
  asked.AnswerDiscard(true);
  EXPECT_TRUE(asked.state().closed);
  EXPECT_FALSE(asked.state().log_open);
}

// Frames go to the target the face gives, once per frame drawn.
TEST_F(Form1ModelTest, FramesReachThePaintTarget) {
  struct Counter : PaintTarget {
    void ShowFrame(const Raster& frame) override {
      ++shown;
      centre = frame.at(300, 300);
    }
    int shown = 0;
    Rgb centre = 0;
  } target;
  // Set after the fixture's activation, so the first frame is not counted by the target.
  model.SetPaintTarget(&target);
  model.MoveScrollBar("ScrollBar3", 0);  // no current: no arrow at the centre
  model.Click("Button3");
  // One frame comes from the current slider and two from Button3, which moves both view sliders to
  // 0.
  EXPECT_EQ(target.shown, 3);
  EXPECT_NE(target.centre, kArrowFill);
  // Null detaches the target: the paint request that follows must not reach it. The target is
  // local to this test while the model belongs to the fixture and lives longer, so no pointer to
  // it is left behind.
  model.SetPaintTarget(nullptr);
  model.PaintRequested();
  EXPECT_EQ(target.shown, 3);
}

}  // namespace
}  // namespace fsr::app
