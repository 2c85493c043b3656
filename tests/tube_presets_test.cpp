// The school sets a teacher can choose: each preset's field, gun, bulb,
// coils and marks are where its data put them, in the model and in the
// picture; an unknown tube changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/form1_model.h"
#include "app/measurement_log.h"
#include "render/frame.h"
#include "sim/coil_field.h"

namespace fsr {
namespace {

using app::Id;

// A model of the tube `id` seen straight along the coils' axis, with the coils
// shown and no current (no field arrow, the beam a straight line up).
std::unique_ptr<app::Form1Model> FrontView(std::string_view id) {
  auto model = std::make_unique<app::Form1Model>(",");
  model->WindowActivated();
  EXPECT_TRUE(model->SetTube(id)) << id;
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
  for (const TubePreset& preset : TubePresets()) {
    const Apparatus& a = preset.apparatus;
    auto model = FrontView(preset.id);
    const World& world = model->world();
    const Raster& frame = model->frame();
    // The outermost grey pixel on the diagonal towards the lower left.
    int outermost = 0;
    for (int d = 0; d < kFrameSize / 2; ++d)
      if (frame.at(kFrameSize / 2 - d, kFrameSize / 2 + d) == kGrey) outermost = d;
    EXPECT_NEAR(outermost * std::sqrt(2.0), SceneUnits(a, a.bulb_radius), 1.5) << preset.id;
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
    model->SetMarksVisible(true);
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
  model.SetTube(preset.id);
  Physics exact;
  exact.integrator = Integrator::kExact;
  model.SetPhysics(exact);
  const double d = 0.08;  // the 8 cm mark
  const double v = std::sqrt(2 * 250 * static_cast<double>(a.charge / a.mass));
  const double B = v / (static_cast<double>(a.charge / a.mass) * d / 2);
  const double per_ampere = static_cast<double>(FluxDensity(a, FSR_REAL(1.0)));
  model.MoveScrollBar(Id::CurrentSlider, static_cast<int>(std::lrint(B / per_ampere * 1000)));
  double far = -1;
  for (const PathSample& p : model.Path())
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
  model.SetTube("r150-n130");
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
    return app::RowCells(rows[row], ",", app::German()).back();
  };
  EXPECT_EQ(note(0), "");
  EXPECT_EQ(note(1), "Röhre r150-n130; trifft die Marke bei 8 cm");
  EXPECT_EQ(note(2), "Röhre r150-n130");

  app::MeasurementLog restored;
  ASSERT_TRUE(restored.AddKept(model.log().Kept()));
  ASSERT_EQ(restored.rows().size(), 3u);
  EXPECT_EQ(restored.rows()[0].tube, "designed");
  EXPECT_EQ(restored.rows()[1].tube, "r150-n130");
  EXPECT_EQ(restored.rows()[1].mark_met_cm(), 8.0);
  EXPECT_FALSE(restored.AddKept("250 1100 0 0.001 8 - r999\n")) << "an unknown tube";
}

TEST(TubePresets, AnUnknownTubeChangesNothing) {
  app::Form1Model model;
  model.WindowActivated();
  const int frames = model.frames_drawn();
  EXPECT_FALSE(model.SetTube("r999"));
  EXPECT_EQ(model.tube(), "designed");
  EXPECT_EQ(model.frames_drawn(), frames);
  EXPECT_EQ(model.world().apparatus.coil_radius, DesignedApparatus().coil_radius);
}

}  // namespace
}  // namespace fsr
