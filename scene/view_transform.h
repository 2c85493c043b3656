// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "scene/world.h"

namespace fsr {

// A pixel of the 600 x 600 raster: X to the right, Y downwards, the scene
// origin at (300, 300).
struct RasterPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend bool operator==(const RasterPoint&, const RasterPoint&) = default;
};

inline constexpr std::int32_t kRasterCentre = 300;
inline constexpr std::int32_t kViewerDistance = 3500;  // scene units in front of the scene

// Sines and cosines of the two view angles, taken once per frame in extended
// precision from the double angles.
struct ViewRotation {
  Real sin_x = FSR_REAL(0.0), cos_x = FSR_REAL(1.0);
  Real sin_y = FSR_REAL(0.0), cos_y = FSR_REAL(1.0);
};
ViewRotation MakeViewRotation(double RotX, double RotY);

// View angles from the two view sliders (whole degrees): RotX from the
// vertical slider, RotY from the horizontal one with the sign inverted, so
// that the start position -16 turns the scene by +16 degrees.
void SetViewAngles(SimState& state, int rot_x_degrees, int rot_y_degrees);

// Rotation first about the x axis by RotX, then about the y axis by RotY.
// Every intermediate is stored as a double, as the picture has always been
// computed; the result is rounded to whole scene units.
TPoint3 RotatePoint(const TPoint3& p, const ViewRotation& rotation);
TPoint3 RotatePoint(const TPoint3& p, double RotX, double RotY);

// BeamRot[1..SampleCount] from Beam; nothing when there are no samples.
void RotateBeam(World& world, double RotX, double RotY);

// CubeRot, BarrelRot, HolderRot, ArrowRot and AxesRot[1..111]; the coil twins
// only when the coils are shown (otherwise they keep their old contents).
void RotateScene(World& world, double RotX, double RotY, bool coils_visible);

// Perspective projection of a rotated point for a viewer 3500 units in front
// of the scene: nearer points (negative z) come out larger. The products and
// the sum are integer arithmetic, the division is extended.
RasterPoint ProjectPoint(const TPoint3& q, std::uint8_t Zoom = 1);

}  // namespace fsr
