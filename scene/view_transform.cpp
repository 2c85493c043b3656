// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/view_transform.h"

#include <cmath>

#include "sim/real.h"

namespace fsr {

namespace {

template <typename TableT>
void RotateEntries(const TableT& from, TableT& to, int count, const ViewRotation& rotation) {
  for (int i = 1; i <= count; ++i)
    to[i] = RotatePoint(from[i], rotation);
}

template <typename TableT>
void RotateAll(const TableT& from, TableT& to, const ViewRotation& rotation) {
  RotateEntries(from, to, TableT::kSize, rotation);
}

}  // namespace

ViewRotation MakeViewRotation(double RotX, double RotY) {
  const Real rx = RotX;
  const Real ry = RotY;
  return {Sin(rx), Cos(rx), Sin(ry), Cos(ry)};
}

void SetViewAngles(SimState& state, int rot_x_degrees, int rot_y_degrees) {
  state.view.RotX = static_cast<double>(rot_x_degrees * kPi / FSR_REAL(180.0));
  state.view.RotY = static_cast<double>(-rot_y_degrees * kPi / FSR_REAL(180.0));
}

TPoint3 RotatePoint(const TPoint3& p, const ViewRotation& r) {
  // About the x axis: y and z turn, x stays.
  const double y1 = static_cast<double>(r.cos_x * p.y - r.sin_x * p.z);
  const double z1 = static_cast<double>(r.sin_x * p.y + r.cos_x * p.z);
  // About the y axis: the new depth z1 and x turn, y1 stays.
  const double x = p.x;
  const double x2 = static_cast<double>(r.sin_y * z1 + r.cos_y * x);
  const double z2 = static_cast<double>(r.cos_y * z1 - r.sin_y * x);
  return {Round(x2), Round(y1), Round(z2)};
}

TPoint3 RotatePoint(const TPoint3& p, double RotX, double RotY) {
  return RotatePoint(p, MakeViewRotation(RotX, RotY));
}

void RotateBeam(World& world, double RotX, double RotY) {
  if (world.state.run.SampleCount < 1) return;
  RotateEntries(world.Beam, world.BeamRot, world.state.run.SampleCount,
                MakeViewRotation(RotX, RotY));
}

void RotateScene(World& world, double RotX, double RotY, bool coils_visible) {
  const ViewRotation rotation = MakeViewRotation(RotX, RotY);
  RotateAll(world.Cube, world.CubeRot, rotation);
  RotateAll(world.Barrel, world.BarrelRot, rotation);
  RotateAll(world.Holder, world.HolderRot, rotation);
  RotateAll(world.Arrow, world.ArrowRot, rotation);
  RotateEntries(world.Axes, world.AxesRot, kAxesInUse, rotation);
  if (world.state.switches.Shown.MarksVisible)
    RotateEntries(world.Marks, world.MarksRot, 2 + 2 * world.apparatus.mark_count, rotation);
  if (!coils_visible) return;
  RotateAll(world.Coil1, world.Coil1Rot, rotation);
  RotateAll(world.Coil2, world.Coil2Rot, rotation);
}

RasterPoint ProjectPoint(const TPoint3& q, std::uint8_t Zoom) {
  // Scene units to raster pixels: the integer products cannot overflow, since
  // no scene point lies further than about 350 units from the origin, and the
  // divisor stays above 3100.
  const std::int32_t s = Zoom;
  const std::int32_t depth = s * q.z + kViewerDistance;
  const Real X = static_cast<Real>(s * q.x * kViewerDistance) / depth;
  const Real Y = static_cast<Real>(s * q.y * kViewerDistance) / depth;
  return {Round(X) + kRasterCentre, Round(Y) + kRasterCentre};
}

}  // namespace fsr
