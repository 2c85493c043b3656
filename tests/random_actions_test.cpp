// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions on the model from its start-up state.
// After each one the fields, the page and the beam must agree with the
// controls, and the frame must be the one that the same settings give when
// reached straight from the start. Seeded: a failure repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/form1_model.h"
#include "app/form_design.h"
#include "app/frame_pipeline.h"

namespace fsr::app {
namespace {

// A slider position as the field must show it: the position in the
// slider's unit, printed with enough places and cut back to its last
// significant digit (1100 steps of 0.001 is "1.1", -15 steps of 0.1 "-1.5").
std::string Shown(int steps, int places) {
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.*f", places, steps / std::pow(10.0, places));
  std::string text = printed;
  if (places > 0) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

FrameSettings SettingsOf(const Form1Model& m) {
  FrameSettings s;
  s.apparatus = {m.Position("ScrollBar4"), m.Position("ScrollBar3"), m.Position("ScrollBar5")};
  s.view = {m.Position("ScrollBar1"), m.Position("ScrollBar2"), m.Ticked("CheckBox2"),
            m.Ticked("CheckBox3"),    m.Ticked("CheckBox4"),    m.Ticked("CheckBox6")};
  s.beam_width = m.SelectedBeamWidth();
  s.axes = m.Ticked("CheckBox1");
  s.cube = m.Ticked("CheckBox5");
  return s;
}

// The frame without its one-pixel outline, which by design shows the pen
// colour the frame before it ended with.
bool SameInside(const Raster& a, const Raster& b) {
  for (int y = 1; y < a.height() - 1; ++y)
    for (int x = 1; x < a.width() - 1; ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

// Brings a fresh model straight to the controls of `m`, as a user would.
void BringTo(Form1Model& fresh, const Form1Model& m) {
  fresh.WindowActivated();
  for (const char* bar : {"ScrollBar4", "ScrollBar3", "ScrollBar5", "ScrollBar1", "ScrollBar2"})
    fresh.MoveScrollBar(bar, m.Position(bar));
  for (const char* box :
       {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
    fresh.SetTicked(box, m.Ticked(box));
  fresh.Select("RadioButton" + std::to_string(m.SelectedBeamWidth()));
}

class RandomUser {
 public:
  explicit RandomUser(std::uint32_t seed) : random_(seed) {}

  // One action on a control the user can reach: the pages cover the view,
  // its sliders and the "0" button; hidden controls cannot be used.
  std::string Act(Form1Model& m) {
    const auto reachable = [&m](const char* name) {
      const bool covered = m.page() != Page::Simulation &&
                           (std::string(name) == "ScrollBar1" ||
                            std::string(name) == "ScrollBar2" || std::string(name) == "Button3");
      return m.Visible(name) && !covered;
    };
    for (;;) {
      switch (Pick(0, 9)) {
        case 0:
        case 1:
        case 2: {  // a slider: by a step, a page, to an end or anywhere
          const char* bars[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4",
                                "ScrollBar5"};
          const char* bar = bars[Pick(0, 4)];
          if (!reachable(bar)) continue;
          const ScrollRange& r = Design(bar).range;
          const int now = m.Position(bar);
          const int moves[] = {now + r.small_step,
                               now - r.small_step,
                               now + r.page_step,
                               now - r.page_step,
                               r.min,
                               r.max,
                               Pick(r.min, r.max)};
          const int to = moves[Pick(0, 6)];
          m.MoveScrollBar(bar, to);
          return std::string(bar) + " -> " + std::to_string(to);
        }
        case 3:
        case 4: {
          const std::string box = "CheckBox" + std::to_string(Pick(1, 6));
          if (!reachable(box.c_str())) continue;
          m.SetTicked(box, !m.Ticked(box));
          return "click " + box;
        }
        case 5: {
          const std::string radio = "RadioButton" + std::to_string(Pick(1, kBeamWidths));
          m.Select(radio);
          return "select " + radio;
        }
        case 6:
        case 7: {  // every button but "ENDE"
          const char* buttons[] = {"Button1", "Button3", "Button4", "Button5",
                                   "Button6", "Button7", "Button8"};
          const char* button = buttons[Pick(0, 6)];
          if (!reachable(button)) continue;
          m.Click(button);
          return std::string("click ") + button;
        }
        case 8:
          m.PaintRequested();
          return "paint";
        default:
          m.WindowActivated();
          return "activate";
      }
    }
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::mt19937 random_;
};

TEST(RandomActions, StateFieldsAndFrameAgreeAfterEveryAction) {
  constexpr std::uint32_t kSeed = 20261216;
  // FSR_RANDOM_ACTIONS sets another count: under emulation a trajectory run
  // takes many times longer.
  const char* asked = std::getenv("FSR_RANDOM_ACTIONS");
  const int kActions = asked ? std::atoi(asked) : 5000;
  constexpr int kFreshModelEvery = 100;
  Form1Model model;
  model.WindowActivated();
  RandomUser user(kSeed);
  FrameMaker reference;
  FrameSettings last_apparatus{};
  reference.Render(SettingsOf(model));
  last_apparatus = SettingsOf(model);

  for (int i = 1; i <= kActions; ++i) {
    const std::string action = user.Act(model);
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", action " + std::to_string(i) + ": " + action);
    // The fields show the positions.
    ASSERT_EQ(model.Text("Edit7"), Shown(model.Position("ScrollBar1"), 0));
    ASSERT_EQ(model.Text("Edit8"), Shown(model.Position("ScrollBar2"), 0));
    ASSERT_EQ(model.Text("Edit1"), Shown(model.Position("ScrollBar4"), 0));
    ASSERT_EQ(model.Text("Edit2"), Shown(model.Position("ScrollBar3"), 3));
    ASSERT_EQ(model.Text("Edit3"), Shown(model.Position("ScrollBar5"), 1));
    // The page table: each page shows its own pair of buttons.
    const bool panel = model.Visible("Panel4");
    const bool coils = panel && model.Visible("Image3");
    const bool info = panel && !coils && model.Visible("Image1");
    ASSERT_EQ(panel, info || coils);
    ASSERT_EQ(model.Visible("Button1"), !info);
    ASSERT_EQ(model.Visible("Button6"), info);
    ASSERT_EQ(model.Visible("Button7"), !coils);
    ASSERT_EQ(model.Visible("Button8"), coils);
    for (const char* axis : {"CheckBox2", "CheckBox3", "CheckBox4"})
      ASSERT_EQ(model.Visible(axis), model.Ticked("CheckBox1"));
    // The beam: from the shortest run to the bulb wall to the full 400000 steps.
    ASSERT_GE(model.world().state.run.SampleCount, 33);
    ASSERT_LE(model.world().state.run.SampleCount, 6666);
    ASSERT_EQ(model.world().state.switches.BeamWidth, model.SelectedBeamWidth());

    // The frame: the same settings reached straight from the start.
    const FrameSettings settings = SettingsOf(model);
    const ApparatusSliders& a = settings.apparatus;
    const ApparatusSliders& b = last_apparatus.apparatus;
    if (a.voltage_volts != b.voltage_volts || a.current_milliamps != b.current_milliamps ||
        a.angle_tenth_degrees != b.angle_tenth_degrees) {
      reference.Render(settings);
      last_apparatus = settings;
    } else {
      reference.Draw(settings);
    }
    ASSERT_TRUE(SameInside(model.frame(), reference.frame()));
    if (i % kFreshModelEvery == 0) {
      Form1Model fresh;
      BringTo(fresh, model);
      fresh.PaintRequested();
      model.PaintRequested();
      ASSERT_TRUE(SameInside(model.frame(), fresh.frame()));
      ASSERT_EQ(fresh.state().text, model.state().text);
    }
  }
}

}  // namespace
}  // namespace fsr::app
