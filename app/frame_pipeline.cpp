// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_pipeline.h"

#include <string>

#include "app/form_design.h"
#include "scene/scene_geometry.h"

namespace fsr::app {

// Turns control positions into drawn frames. The start-up positions come from the design table;
// Render refreshes the apparatus values from the settings, computes the path, rebuilds the tables
// that follow it and then draws. Draw skips those steps, so a changed voltage, current or angle
// shows only after Render.
FrameSettings DesignedSettings() {
  const auto start = [](Id bar) { return Design(bar).range.start; };
  FrameSettings s;
  s.apparatus = {start(Id::VoltageSlider), start(Id::CurrentSlider), start(Id::AngleSlider)};
  s.view = {start(Id::RotXSlider),        start(Id::RotYSlider),
            Design(Id::XAxisBox).checked, Design(Id::YAxisBox).checked,
            Design(Id::ZAxisBox).checked, Design(Id::CoilsBox).checked};
  for (int width = 1; width <= kBeamWidths; ++width) {
    // The design checks RadioButton2, so the start width is 2; if several were checked, the last
    // would win.
    if (Design("RadioButton" + std::to_string(width)).checked) s.beam_width = width;
  }
  s.axes = Design(Id::AxesBox).checked;
  s.cube = Design(Id::CubeBox).checked;
  return s;
}

void RecomputeApparatus(World& world) {
  // The path must be complete before the dynamic scene is built from it.
  world.state.run.SampleCount = ComputeTrajectory(
      world.apparatus, world.state.inputs, world.Beam,
      {.deviation = &world.BeamDeviation, .velocity = &world.BeamVelocity}, &world.FieldTable);
  BuildDynamicScene(world);
}

void RunPath(const Apparatus& apparatus, SimState& state, BeamTable& beam,
             const ApparatusSliders& sliders, const PathRecord& record) {
  // Must precede the run, which reads its inputs from the state.
  RefreshApparatus(state.inputs, apparatus, sliders);
  state.run.SampleCount = ComputeTrajectory(apparatus, state.inputs, beam, record);
}

void ApplyDisplay(SimState& state, const FrameSettings& settings) {
  state.switches.BeamWidth = static_cast<std::uint8_t>(settings.beam_width);
  state.switches.AxesVisible = settings.axes;
  state.switches.CubeVisible = settings.cube;
}

FrameMaker::FrameMaker() : world_(std::make_unique<World>()), offscreen_(kFrameSize, kFrameSize) {
  BuildStaticScene(*world_);
}

const Raster& FrameMaker::Render(const FrameSettings& settings) {
  RefreshApparatus(world_->state.inputs, world_->apparatus, settings.apparatus);
  RecomputeApparatus(*world_);
  return Draw(settings);
}

const Raster& FrameMaker::Draw(const FrameSettings& settings) {
  ApplyDisplay(world_->state, settings);
  DrawScene(*world_, offscreen_, settings.view, target_);
  // The next frame overwrites this raster; copy it to keep it.
  return target_.raster;
}

}  // namespace fsr::app
