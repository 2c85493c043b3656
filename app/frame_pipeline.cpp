#include "app/frame_pipeline.h"

#include <string>

#include "app/form_design.h"
#include "scene/scene_geometry.h"

namespace fsr::app {

FrameSettings DesignedSettings() {
  const auto start = [](std::string_view bar) { return Design(bar).range.start; };
  FrameSettings s;
  s.apparatus = {start("ScrollBar4"), start("ScrollBar3"), start("ScrollBar5")};
  s.view = {start("ScrollBar1"),         start("ScrollBar2"),         Design("CheckBox2").checked,
            Design("CheckBox3").checked, Design("CheckBox4").checked, Design("CheckBox6").checked};
  for (int width = 1; width <= kBeamWidths; ++width) {
    if (Design("RadioButton" + std::to_string(width)).checked) s.beam_width = width;
  }
  s.axes = Design("CheckBox1").checked;
  s.cube = Design("CheckBox5").checked;
  return s;
}

void RecomputeApparatus(World& world, const ApparatusSliders& sliders) {
  ComputeTrajectory(world.apparatus, world.state, world.Beam, sliders);
  BuildDynamicScene(world, sliders.current_milliamps);
}

void ApplyDisplay(SimState& state, const FrameSettings& settings) {
  state.BeamWidth = static_cast<std::uint8_t>(settings.beam_width);
  state.AxesVisible = settings.axes;
  state.CubeVisible = settings.cube;
}

FrameMaker::FrameMaker() : world_(std::make_unique<World>()), offscreen_(kFrameSize, kFrameSize) {
  BuildStaticScene(*world_);
}

const Raster& FrameMaker::Render(const FrameSettings& settings) {
  RecomputeApparatus(*world_, settings.apparatus);
  return Draw(settings);
}

const Raster& FrameMaker::Draw(const FrameSettings& settings) {
  ApplyDisplay(world_->state, settings);
  DrawScene(*world_, offscreen_, settings.view, target_);
  return target_.raster;
}

}  // namespace fsr::app
