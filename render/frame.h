// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/raster.h"
#include "render/surface.h"
#include "scene/world.h"

namespace fsr {

// Colours of the picture.
inline constexpr Rgb kBackground = MakeRgb(212, 212, 212);  // raster and bulb body
inline constexpr Rgb kRim1 = MakeRgb(195, 195, 195);
inline constexpr Rgb kBulbFill = MakeRgb(200, 200, 200);
inline constexpr Rgb kRim2 = MakeRgb(197, 197, 197);
inline constexpr Rgb kRim3 = MakeRgb(190, 190, 190);
inline constexpr Rgb kGrey = MakeRgb(128, 128, 128);  // outer edge of the bulb
inline constexpr Rgb kCubeGrey = MakeRgb(75, 75, 75);
inline constexpr Rgb kRed = MakeRgb(255, 0, 0);  // arrow outline, coils, fill border
inline constexpr Rgb kArrowFill = MakeRgb(255, 170, 170);
inline constexpr Rgb kBlue = MakeRgb(0, 0, 255);  // gun barrel and beam
// The measuring marks: a dark green, 3.4:1 against the bulb, unlike the
// beam's blue also for colour-blind eyes.
inline constexpr Rgb kMarkGreen = MakeRgb(0, 120, 0);
// The beam coloured by how much weaker the coils' real field is where it
// passes than in the middle: the beam's blue below a quarter percent, then
// through purple to a dark orange from four percent on. Blue and orange
// stay apart for colour-blind eyes; each is 3:1 or more against the bulb.
struct FieldTint {
  float below;  // this colour for deviations smaller than `below` (a fraction)
  Rgb colour;
};
inline constexpr FieldTint kFieldTints[] = {
    {0.0025f, kBlue},
    {0.01f, MakeRgb(70, 20, 200)},
    {0.02f, MakeRgb(120, 40, 140)},
    {0.04f, MakeRgb(160, 60, 70)},
    {1e30f, MakeRgb(180, 70, 0)},
};
// The colour of a deviation (|B| / |B(0)| - 1) in the tinted beam.
Rgb FieldTintColour(float deviation);

// The moving electron: a black dot, and arrows in colours that stay apart
// from each other, the beam, the dot and the picture's red field arrow for
// colour-blind eyes too, and keep 3:1 or more against the bulb: its velocity
// bluish green, the Lorentz force violet, the field a dark navy.
inline constexpr Rgb kElectron = MakeRgb(0, 0, 0);
inline constexpr Rgb kVelocityArrow = MakeRgb(40, 110, 90);
inline constexpr Rgb kForceArrow = MakeRgb(140, 80, 170);
inline constexpr Rgb kFieldArrow = MakeRgb(20, 0, 70);
inline constexpr int kElectronRadius = 5;        // pixels
inline constexpr int kElectronArrowLength = 70;  // scene units

inline constexpr int kFrameSize = 600;  // pixels, square

// The window's controls that a frame reads: the two view sliders in whole
// degrees and the tick states of the axis and coil check boxes.
// Their start positions belong to the window's design.
struct ViewControls {
  int rot_x_degrees = 0;  // vertical slider, "um die x-Achse"
  int rot_y_degrees = 0;  // horizontal slider, "links <-> rechts"
  bool x_axis = false;
  bool y_axis = false;
  bool z_axis = false;
  bool coils = false;
};

// Where a finished frame goes: the paint box of the window, or a plain raster
// in tests. `frame` stays unchanged until the next DrawScene.
class PaintTarget {
 public:
  virtual ~PaintTarget() = default;
  virtual void ShowFrame(const Raster& frame) = 0;
};

// A target that keeps a copy of each frame.
class RasterTarget : public PaintTarget {
 public:
  RasterTarget() : raster(kFrameSize, kFrameSize) {}
  void ShowFrame(const Raster& frame) override { raster.CopyFrom(frame); }
  Raster raster;
};

// Draws one complete frame onto Offscreen, from scratch, in a fixed painting
// order (there is no hidden-line removal; later layers cover earlier ones):
// view angles and rotation, background, glass bulb, cube, field arrow,
// coordinate system, far coil, gun, beam, near coil; then hands the frame to
// the target. Pen and brush of Offscreen carry over between frames, so the
// one-pixel outline of the background takes the pen colour the previous
// frame ended with. Writes world.state.view.RotX/RotY and the Rot tables.
void DrawScene(World& world, Surface& Offscreen, const ViewControls& controls,
               PaintTarget& PaintBox1);

// The box that limits the arrow's flood fill: the projected outline, widened
// by the pen.
PixelBox ArrowFillLimit(const World& world);

}  // namespace fsr
