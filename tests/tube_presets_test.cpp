// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The school sets a teacher can choose, and tubes of their own typed in:
// each tube's field, gun, bulb, coils and marks are where its data put them,
// in the model and in the picture; an unknown tube changes nothing, and
// numbers out of their ranges are refused with a message that says which.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "app/form1_model.h"
#include "app/info_pages.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "render/frame.h"
#include "sim/coil_field.h"
#include "sim/trajectory.h"
#include "tests/setup_support.h"

namespace fsr {
namespace {

using app::Id;

// A model of the tube `id` seen straight along the coils' axis, with the coils
// shown and no current (no field arrow, the beam a straight line up).
std::unique_ptr<app::Form1Model> FrontView(std::string_view id) {
  auto model = std::make_unique<app::Form1Model>(",");
  model->WindowActivated();
  EXPECT_TRUE(model->experiment().SetTube(id)) << id;
  model->MoveScrollBar(Id::RotXSlider, 0);
  model->MoveScrollBar(Id::RotYSlider, 0);
  model->MoveScrollBar(Id::CurrentSlider, 0);
  return model;
}

TEST(TubePresets, TheDesignedTubeComesFirstAndEveryIdIsFound) {
  ASSERT_GE(TubePresets().size(), 3u);
  EXPECT_EQ(TubePresets().front().id, "designed");
  for (const TubePreset& preset : TubePresets()) {
    ASSERT_NE(FindTubePreset(preset.id), nullptr);
    EXPECT_EQ(FindTubePreset(preset.id)->id, preset.id);
  }
  EXPECT_EQ(FindTubePreset("r150"), nullptr);
}

// In the middle of each pair the field is (4/5)^(3/2) mu0 n I / R, by the
// program's formula and by Biot-Savart alike.
TEST(TubePresets, TheFieldInTheMiddleIsTheHelmholtzFormulas) {
  for (const TubePreset& preset : TubePresets()) {
    const Apparatus& a = preset.apparatus;
    const double expected = std::pow(0.8, 1.5) * static_cast<double>(kMagneticConstant) *
                            a.turns_per_coil * 2.0 / static_cast<double>(a.coil_radius);
    EXPECT_NEAR(static_cast<double>(FluxDensity(a, FSR_REAL(2.0))) / expected, 1, 1e-12)
        << preset.id;
    EXPECT_NEAR(static_cast<double>(CoilPairField(a, FSR_REAL(2.0), {}).z) / expected, 1, 1e-9)
        << preset.id;
  }
}

// The bulb's grey edge, the gun's exit and the coils in the model's picture
// and tables are those of the preset, and its marks are drawn as bars where
// circles of their diameters meet them.
TEST(TubePresets, ThePictureDrawsEachTubeWhereItsDataPutIt) {
  std::vector<std::string> words;
  for (const TubePreset& preset : TubePresets())
    words.emplace_back(preset.id);
  // Tubes of one's own at the ends of their ranges.
  words.emplace_back("r100-n10-b60-g10");
  words.emplace_back("r100-n10-b125-g52.5");
  words.emplace_back("r200-n1000-b200-g90");
  words.emplace_back("r123.4-n200-b150.6-g40.5");
  for (const std::string& word : words) {
    const TubePreset preset{word, *TubeApparatus(word)};
    const Apparatus& a = preset.apparatus;
    auto model = FrontView(preset.id);
    const World& world = model->world();
    const Raster& frame = model->frame();
    // The outermost grey pixel straight below the centre (the beam goes up).
    int outermost = 0;
    for (int d = 0; d < kFrameSize / 2; ++d)
      if (frame.at(kFrameSize / 2, kFrameSize / 2 + d) == kGrey) outermost = d;
    EXPECT_NEAR(outermost, SceneUnits(a, a.bulb_radius), 1) << preset.id;
    EXPECT_EQ(world.Barrel[2].x, -SceneUnits(a, -a.gun_exit_x)) << preset.id;
    double widest = 0;
    for (int i = 1; i <= kCoilPoints; ++i)
      widest = std::max(widest, std::hypot(world.Coil1[i].x, world.Coil1[i].y));
    EXPECT_NEAR(widest, static_cast<double>(a.drawn_coil_radius), 1.0) << preset.id;
    EXPECT_EQ(world.Coil1[1].z, std::lrint(static_cast<double>(a.drawn_coil_distance)))
        << preset.id;

    const auto green_at = [&](int x) {
      int n = 0;
      for (int y = kFrameSize / 2 - 3; y <= kFrameSize / 2 + 3; ++y)
        n += frame.at(x, y) == kMarkGreen;
      return n;
    };
    for (int k = 0; k < a.mark_count; ++k)
      EXPECT_EQ(green_at(kFrameSize / 2 + SceneUnits(a, MarkX(a, k))), 0) << "hidden by default";
    if (a.mark_count > 0) test::ChangeSetting(*model, "marks", "1");
    for (int k = 0; k < a.mark_count; ++k) {
      EXPECT_EQ(green_at(kFrameSize / 2 + SceneUnits(a, MarkX(a, k))), 7)
          << preset.id << ", mark " << a.mark_diameters_cm[static_cast<std::size_t>(k)] << " cm";
    }
  }
}

// A circle of a mark's diameter meets its mark: at the current where the
// designed formula gives r = d / 2, the path's far point lies on the mark to
// within a millimetre (the designed stepping widens it a little).
TEST(TubePresets, ACircleOfAMarksDiameterMeetsTheMark) {
  const TubePreset& preset = *FindTubePreset("r150-n130");
  const Apparatus& a = preset.apparatus;
  app::Form1Model model;
  model.WindowActivated();
  model.experiment().SetTube(preset.id);
  Physics exact;
  exact.integrator = Integrator::kExact;
  model.experiment().SetPhysics(exact);
  const double d = 0.08;  // the 8 cm mark
  const double v = std::sqrt(2 * 250 * static_cast<double>(a.charge / a.mass));
  const double B = v / (static_cast<double>(a.charge / a.mass) * d / 2);
  const double per_ampere = static_cast<double>(FluxDensity(a, FSR_REAL(1.0)));
  model.MoveScrollBar(Id::CurrentSlider, static_cast<int>(std::lrint(B / per_ampere * 1000)));
  double far = -1;
  for (const PathSample& p : model.experiment().Path())
    far = std::max(far, p.x);
  EXPECT_NEAR(far, static_cast<double>(MarkX(a, 3)), 1e-3);
}

// The log names the tube of each row taken with another than the designed
// one, and the mark that the program's diameter meets; rows kept across a
// reload keep their tube.
TEST(TubePresets, TheLogNamesTheTubeAndTheMarkTheBeamMeets) {
  const Apparatus& a = FindTubePreset("r150-n130")->apparatus;
  app::Form1Model model(",");
  model.WindowActivated();
  model.TakeMeasurement();  // the designed tube: no remark
  model.experiment().SetTube("r150-n130");
  // The current at which the designed stepping's circle comes nearest to
  // the 8 cm mark (its circles widen a little from the ideal m v / (e B)).
  const double d = 0.08, em = static_cast<double>(a.charge / a.mass);
  const double ideal =
      std::sqrt(2 * 250 * em) / (em * d / 2) / static_cast<double>(FluxDensity(a, FSR_REAL(1.0)));
  int best = 0;
  double nearest = 1;
  for (int mA = static_cast<int>(ideal * 1000) - 30; mA <= ideal * 1000 + 30; ++mA) {
    model.MoveScrollBar(Id::CurrentSlider, mA);
    model.MeasureDiameter();
    const double off = std::fabs(*model.log().rows().back().program_diameter_cm - 8);
    if (off < nearest) nearest = off, best = mA;
    model.DeleteMeasurement(model.log().rows().size() - 1);
  }
  ASSERT_LE(nearest, 0.1);
  model.MoveScrollBar(Id::CurrentSlider, best);
  model.MeasureDiameter();
  model.MoveScrollBar(Id::CurrentSlider, best - 200);  // a wider circle: no mark
  model.MeasureDiameter();

  const auto& rows = model.log().rows();
  ASSERT_EQ(rows.size(), 3u);
  const auto note = [&](std::size_t row) {
    return app::RowCells(rows[row], {}, ",", app::German()).back();
  };
  // The designed stepping widens the circles a little: e/m from the exact
  // diameter of each path lies a few hundredths of a percent low.
  EXPECT_EQ(note(0), "erwartete Abweichung von e/m: -0,02 %");
  EXPECT_EQ(note(1),
            "R = 150 mm, 130 Windungen, Kolben 16 cm; erwartete Abweichung von e/m: -0,03 %; "
            "trifft die Marke bei 8 cm");
  EXPECT_EQ(note(2),
            "R = 150 mm, 130 Windungen, Kolben 16 cm; erwartete Abweichung von e/m: -0,03 %");

  app::MeasurementLog restored;
  ASSERT_TRUE(restored.AddKept(model.log().Kept()));
  ASSERT_EQ(restored.rows().size(), 3u);
  EXPECT_EQ(restored.rows()[0].tube, "designed");
  EXPECT_EQ(restored.rows()[1].tube, "r150-n130");
  EXPECT_EQ(restored.rows()[1].mark_met_cm(), 8.0);
  EXPECT_FALSE(restored.AddKept("250 1100 0 0.0007616 8 - r999\n")) << "an unknown tube";
}

// A tube of one's own is named by a word of its four numbers (mm, turns),
// which comes back as the same numbers; anything else is no tube word.
TEST(OwnTube, ItsWordCarriesItsNumbers) {
  const TubeDimensions d{147.5, 124, 160, 50};
  EXPECT_EQ(TubeId(d), "r147.5-n124-b160-g50");
  EXPECT_EQ(ParseTubeId("r147.5-n124-b160-g50"), d);
  EXPECT_EQ(ParseTubeId("r147.54-n124-b160-g50")->coil_radius_mm, 147.5) << "to a tenth";
  EXPECT_FALSE(ParseTubeId("r150-n130")) << "a preset's id, not a word of four numbers";
  for (const char* word :
       {"r150-n130-b160", "r150-n130-b160-g50-", "x150-n130-b160-g50", "r-n130-b160-g50",
        "r150-n130.5-b160-g50", "r150-n130.04-b160-g50", "r1e2-n130-b160-g50", "rnan-n130-b160-g50",
        "r150-n-5-b160-g50", "r150-g50-b160-n130", ""}) {
    EXPECT_FALSE(ParseTubeId(word)) << word;
    EXPECT_FALSE(TubeApparatus(word)) << word;
  }
}

// Each number has its range, and the bulb's and the gun's depend on the
// coils and the bulb; a value at the end of its range is taken.
TEST(OwnTube, EachNumberIsCheckedAgainstItsRange) {
  const TubeDimensions fine{150, 130, 160, 50};
  EXPECT_FALSE(FirstFault(fine));
  struct Case {
    TubeDimensions d;
    std::optional<TubePart> fault;
  } cases[] = {
      {{99.9, 130, 160, 50}, TubePart::kCoilRadius},
      {{200.1, 130, 160, 50}, TubePart::kCoilRadius},
      {{150, 9, 160, 50}, TubePart::kTurns},
      {{150, 1001, 160, 50}, TubePart::kTurns},
      {{150, 130, 59.9, 20}, TubePart::kBulbDiameter},
      {{100, 130, 125.1, 50}, TubePart::kBulbDiameter},  // too wide for the coils
      {{100, 130, 125, 50}, std::nullopt},
      {{150, 130, 160, 70.1}, TubePart::kGunExit},  // at the glass
      {{150, 130, 160, 70}, std::nullopt},
      {{150, 130, 160, 9.9}, TubePart::kGunExit},
      {{std::nan(""), 130, 160, 50}, TubePart::kCoilRadius},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstFault(c.d), c.fault) << TubeId(c.d);
}

// The school sets are tubes of their own with marks: the same apparatus to
// the bit; the designed one's numbers give the designed apparatus.
TEST(OwnTube, ThePresetsAreOwnTubesWithMarks) {
  for (const TubePreset& preset : TubePresets()) {
    Apparatus own = OwnApparatus(DimensionsOf(preset.apparatus));
    own.mark_diameters_cm = preset.apparatus.mark_diameters_cm;
    own.mark_count = preset.apparatus.mark_count;
    const Apparatus& a = preset.apparatus;
    EXPECT_EQ(own.coil_radius, a.coil_radius) << preset.id;
    EXPECT_EQ(own.coil_spacing, a.coil_spacing) << preset.id;
    EXPECT_EQ(own.turns_per_coil, a.turns_per_coil) << preset.id;
    EXPECT_EQ(own.bulb_radius, a.bulb_radius) << preset.id;
    EXPECT_EQ(own.path_limit, a.path_limit) << preset.id;
    EXPECT_EQ(own.gun_exit_x, a.gun_exit_x) << preset.id;
    EXPECT_EQ(own.drawn_coil_radius, a.drawn_coil_radius) << preset.id;
    EXPECT_EQ(own.drawn_coil_distance, a.drawn_coil_distance) << preset.id;
  }
}

// Typed into a face: the user's decimal sign, each field named in the
// message with what it may take; refused numbers leave the tube as it was.
TEST(OwnTube, TypedNumbersAreTakenOrRefusedWithAMessage) {
  struct Case {
    std::vector<std::string> typed;
    const char* word;     // the tube taken, or none
    const char* message;  // a part of the message
  } cases[] = {
      {{"147,5", "124", "160", "50"}, "r147.5-n124-b160-g50", ""},
      {{" 147.5 ", "124", "160", "50"}, "r147.5-n124-b160-g50", ""},
      {{"abc", "124", "160", "50"}, nullptr, "Spulenradius (mm): „abc“ ist keine Zahl."},
      {{"150", "130,5", "160", "50"},
       nullptr,
       "Windungszahl muss eine ganze Zahl zwischen 10 und 1000"},
      {{"100", "130", "130", "50"}, nullptr, "zwischen 60 und 125 mm"},
      {{"150", "130", "165,5", "80"}, nullptr, "10 bis 72,75 mm von der Mitte"},
      {{"150", "130", "160"}, nullptr, "Kanone bis Mitte (mm): „“ ist keine Zahl."},
  };
  for (const Case& c : cases) {
    app::Form1Model model(",");
    model.WindowActivated();
    const int frames = model.frames_drawn();
    EXPECT_EQ(model.experiment().SetOwnTube(c.typed), c.word != nullptr) << c.typed[0];
    if (c.word) {
      EXPECT_EQ(model.experiment().tube(), c.word);
      EXPECT_EQ(model.experiment().own_tube_message(), "");
      EXPECT_EQ(model.world().state.GunOffset, 100);
    } else {
      EXPECT_EQ(model.experiment().tube(), "designed");
      EXPECT_EQ(model.frames_drawn(), frames);
      EXPECT_NE(model.experiment().own_tube_message().find(c.message), std::string::npos)
          << model.experiment().own_tube_message();
    }
  }
}

// Choosing "a tube of one's own" in the list starts from the tube of the
// moment: the same numbers, the same path, no marks; the fields show them.
TEST(OwnTube, ChoosingOneStartsFromThePresentTube) {
  app::Form1Model preset(","), own(",");
  for (app::Form1Model* model : {&preset, &own}) {
    model->WindowActivated();
    model->experiment().SetTube("r150-n130");
  }
  own.experiment().ChooseTube(app::TubeIndex("an own tube"));
  EXPECT_EQ(own.experiment().tube(), "r150-n130-b160-g50");
  EXPECT_EQ(own.world().apparatus.mark_count, 0);
  EXPECT_EQ(app::TubeFields(DimensionsOf(own.world().apparatus), ","),
            (std::vector<std::string>{"150", "130", "160", "50"}));
  const auto a = preset.experiment().Path(), b = own.experiment().Path();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(a[i].x, b[i].x);
  own.experiment().ChooseTube(0);
  EXPECT_EQ(own.experiment().tube(), "designed");
}

// No path turns the velocity by more per step than the designed tube does
// at 5 A (omega dt = 4.87e-4): coils of many turns at a strong current take
// the designed step divided, and their circles widen no faster than the
// designed tube's. By hand: B = mu0 (4/5)^1.5 n I / R, omega dt =
// 1.758e11 C/kg * B * 0.8 ps; r147-n124 at 5 A: 5.32e-4, r100-n1000 at
// 5 A: 6.33e-3, thirteen parts of 4.87e-4.
TEST(StepDivision, NoCircleWidensFasterThanTheDesignedTubesAtItsLargest) {
  struct Case {
    const char* tube;
    int milliamps;
    int parts;
  };
  const Case cases[] = {
      {"designed", 5000, 1},  {"r150-n130", 3500, 1},          {"r147-n124", 4700, 1},
      {"r147-n124", 5000, 2}, {"r100-n1000-b120-g50", 300, 1}, {"r100-n1000-b120-g50", 5000, 13},
  };
  for (const Case& c : cases) {
    app::Form1Model model(",");
    model.WindowActivated();
    ASSERT_TRUE(model.experiment().SetTube(c.tube));
    model.MoveScrollBar(app::Id::VoltageSlider, 10);
    model.MoveScrollBar(app::Id::CurrentSlider, c.milliamps);
    EXPECT_EQ(StepDivision(model.world().apparatus, model.world().state.inputs), c.parts) << c.tube;
    // The set-up says so, with the step's length.
    const std::string note =
        app::SteppingNote(model.world().apparatus, model.world().state, app::German(), ",");
    EXPECT_EQ(note.empty(), c.parts == 1) << c.tube;
    if (c.parts == 13) {
      EXPECT_NE(note.find("13-mal kürzeren Zeitschritten (0,062 ps)"), std::string::npos) << note;
    }
    // The circle's first half turn widens by less than pi / 2 * 5e-4.
    const double em = SpecificCharge(model.world().apparatus);
    const SimState& s = model.world().state;
    const double ideal_cm =
        2 * std::sqrt(10 * static_cast<double>(model.world().apparatus.two_charge_over_mass)) /
        (em * std::fabs(static_cast<double>(s.inputs.B))) * 100;
    ASSERT_TRUE(model.experiment().PathDiameterCm()) << c.tube;
    const double widening = *model.experiment().PathDiameterCm() / ideal_cm - 1;
    EXPECT_GT(widening, 0) << c.tube;
    EXPECT_LT(widening, std::numbers::pi / 2 * kLargestTurnPerStep) << c.tube;
  }
  // The samples keep their times: the designed 48 ps apart.
  app::Form1Model model(",");
  model.WindowActivated();
  model.experiment().SetTube("r100-n1000-b120-g50");
  model.MoveScrollBar(app::Id::CurrentSlider, 5000);
  const std::vector<PathSample> path = model.experiment().Path();
  ASSERT_GT(path.size(), 2u);
  EXPECT_NEAR(path[2].t - path[1].t, 48e-12, 1e-20);
}

// The beam coloured by the real field: blue where the field is as in the
// middle, orange where it is four percent weaker or more; in the
// homogeneous field, or switched off, the frame is the plain one.
TEST(FieldTint, TheBeamShowsWhereTheRealFieldIsWeaker) {
  using Pixels = std::vector<Rgb>;
  const auto pixels = [](const app::Form1Model& m) {
    const Raster& frame = m.frame();
    return Pixels(frame.data(), frame.data() + frame.width() * frame.height());
  };
  const auto count = [](const Pixels& p, Rgb colour) {
    return std::count(p.begin(), p.end(), colour);
  };
  const auto differing = [](const Pixels& a, const Pixels& b) {
    long n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      n += a[i] != b[i];
    return n;
  };
  const auto school_set = [](app::Form1Model& m) {
    m.WindowActivated();
    m.experiment().SetTube("r150-n130");
    m.MoveScrollBar(Id::CurrentSlider, 900);  // a circle out to the glass
  };
  app::Form1Model model(","), untinted(",");
  school_set(model);
  school_set(untinted);
  const Pixels plain = pixels(model);
  const int frames = model.frames_drawn();
  // Ticked in the homogeneous field (as a link may give it), the tint
  // waits for the real field.
  app::Setup tint = model.experiment().setup();
  tint.shown.FieldTint = true;
  model.experiment().SetSetup(tint);
  EXPECT_EQ(model.frames_drawn(), frames) << "the homogeneous field has nothing to colour";
  test::ChangeSetting(model, "field", "coils");
  test::ChangeSetting(untinted, "field", "coils");
  const Pixels tinted = pixels(model), real = pixels(untinted);
  const Rgb orange = kFieldTints[std::size(kFieldTints) - 1].colour;
  EXPECT_GT(count(tinted, orange), 0);
  EXPECT_GT(count(tinted, kBlue), 50) << "the beam near the middle and the gun stay blue";
  EXPECT_EQ(count(real, orange), 0);
  // Only the beam's colour differs.
  long coloured = 0;
  for (std::size_t k = 1; k < std::size(kFieldTints); ++k)
    coloured += count(tinted, kFieldTints[k].colour);
  EXPECT_GT(coloured, 200);
  EXPECT_EQ(differing(tinted, real), coloured);
  test::ChangeSetting(model, "field-tint", "0");
  EXPECT_EQ(differing(pixels(model), real), 0);
  EXPECT_GT(differing(real, plain), 0);
}

// A school set's tube takes at most 300 V and its coils their rated current:
// the sliders reach no further, a setting beyond is put back inside with
// its field showing it, and the new path is computed once. Another tube
// gives the whole range back.
TEST(TubePresets, TheSlidersReachOnlyAsFarAsTheSetIsRated) {
  app::Form1Model model(",");
  model.WindowActivated();
  model.MoveScrollBar(Id::VoltageSlider, 380);
  model.MoveScrollBar(Id::CurrentSlider, -4200);
  const int runs = model.trajectory_runs();
  model.experiment().SetTube("r150-n130");
  EXPECT_EQ(model.trajectory_runs(), runs + 1);
  EXPECT_EQ(model.Position(Id::VoltageSlider), 300);
  EXPECT_EQ(model.Text(Id::VoltageEdit), "300");
  EXPECT_EQ(model.Position(Id::CurrentSlider), -3500);
  EXPECT_EQ(model.Text(Id::CurrentEdit), "-3,5");
  EXPECT_EQ(model.world().state.inputs.U, 300);
  struct Case {
    Id bar;
    int min, max;
  };
  for (const Case& c : {Case{Id::VoltageSlider, 10, 300}, Case{Id::CurrentSlider, -3500, 3500}}) {
    const app::ScrollRange range = model.Range(c.bar);
    EXPECT_EQ(range.min, c.min) << app::NameOf(c.bar);
    EXPECT_EQ(range.max, c.max) << app::NameOf(c.bar);
    model.PressSliderKey(c.bar, app::SliderKey::End);
    EXPECT_EQ(model.Position(c.bar), c.max);
    model.MoveScrollBar(c.bar, c.min - 1000);
    EXPECT_EQ(model.Position(c.bar), c.min);
  }
  model.experiment().SetTube("r147-n124");
  EXPECT_EQ(model.Range(Id::CurrentSlider).max, 5000);
  model.experiment().SetTube("designed");
  EXPECT_EQ(model.Range(Id::VoltageSlider).max, 400);
  model.MoveScrollBar(Id::VoltageSlider, 400);
  EXPECT_EQ(model.Position(Id::VoltageSlider), 400);
}

// The coil page is a picture of the designed coils; with another tube its
// own coil data lie over the picture's, while that page is shown, in the
// page's language and number format.
TEST(TubePresets, TheCoilPageNamesTheChosenTubesCoils) {
  app::Form1Model model(",");
  model.WindowActivated();
  model.Click(Id::CoilsButton);
  EXPECT_FALSE(model.Visible(Id::CoilsNote)) << "the picture already shows the designed coils";
  model.experiment().SetTube("r147-n124");
  EXPECT_TRUE(model.Visible(Id::CoilsNote));
  EXPECT_EQ(model.Text(Id::CoilsNote),
            "Gewählte Röhre: n = 124 Windungen,  R = 0,1475 m  (1 A ergibt B ≈ 0,76 mT)");
  model.Click(Id::InfoButton);
  EXPECT_FALSE(model.Visible(Id::CoilsNote)) << "not over the information page";
  model.Click(Id::CoilsButton);
  EXPECT_TRUE(model.Visible(Id::CoilsNote));
  model.experiment().SetTube("designed");
  EXPECT_FALSE(model.Visible(Id::CoilsNote));

  EXPECT_EQ(app::TubeNote(app::PageWordsFor(app::Language::English), *TubeApparatus("r150-n130")),
            "Chosen tube: n = 130 turns,  R = 0.15 m  (1 A gives B ≈ 0.78 mT)");
  // The picture's own line keeps its designed numbers.
  EXPECT_NE(app::CoilLegend(app::PageWordsFor(app::Language::German), DesignedApparatus())
                .find("<i>R</i> = 0,2 m"),
            std::string::npos);
}

TEST(TubePresets, AnUnknownTubeChangesNothing) {
  app::Form1Model model;
  model.WindowActivated();
  const int frames = model.frames_drawn();
  EXPECT_FALSE(model.experiment().SetTube("r999"));
  EXPECT_EQ(model.experiment().tube(), "designed");
  EXPECT_EQ(model.frames_drawn(), frames);
  EXPECT_EQ(model.world().apparatus.coil_radius, DesignedApparatus().coil_radius);
}

}  // namespace
}  // namespace fsr
