// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "app/apparatus_sliders.h"
#include "render/frame.h"
#include "scene/world.h"
#include "sim/sim_state.h"

namespace fsr::app {

// Everything the controls decide about a frame, in the controls' own units.
struct FrameSettings {
  ApparatusSliders apparatus;  // volts, milliamperes, tenths of a degree
  ViewControls view;           // view sliders in degrees, axis and coil boxes
  int beam_width = 0;          // pixels, 1 .. 5
  bool axes = false;           // "Koordinatensystem"
  bool cube = false;           // "Würfel sichtbar"
};

// The settings of the window at start-up, read from its design.
FrameSettings DesignedSettings();

// The apparatus half of a rebuild: the trajectory from the state's apparatus
// values, then the tables that follow it (cube, gun, field arrow).
void RecomputeApparatus(World& world);

// A path at the sliders' positions into `beam`: the state's apparatus values
// refreshed from them, then the run. For tools and tests.
void RunPath(const Apparatus& apparatus, SimState& state, BeamTable& beam,
             const ApparatusSliders& sliders, const PathRecord& record = {});

// The display switches a frame reads from the simulation state.
void ApplyDisplay(SimState& state, const FrameSettings& settings);

// Turns settings into frames without a window: one world with its static
// scene and one offscreen surface, made once and reused. For tools,
// benchmarks and tests; the window's model goes the same road through its
// handlers.
class FrameMaker {
 public:
  FrameMaker();

  // Recomputes the apparatus part for `settings` and draws one frame.
  const Raster& Render(const FrameSettings& settings);
  // Draws one frame from the tables as they are (a view or display change).
  const Raster& Draw(const FrameSettings& settings);

  World& world() { return *world_; }
  Surface& offscreen() { return offscreen_; }
  const Raster& frame() const { return target_.raster; }

 private:
  std::unique_ptr<World> world_;  // several hundred kilobytes: kept off the stack
  Surface offscreen_;
  RasterTarget target_;
};

}  // namespace fsr::app
