// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/electron.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sim/coil_field.h"
#include "sim/trajectory.h"

namespace fsr {

namespace {

// Turns the sample chosen in the world's state into what a picture of the electron needs: a place,
// speeds and unit directions, and converts sample numbers to times and arrow bits to text, both
// ways. ElectronAt reads position and velocity from the computed path, or from the gun's exit for
// sample 0, evaluates the field at that place and derives the force and the velocity's parts from
// the two. Its directions pass through one normalising helper, which answers a zero or NaN length
// with no direction instead of dividing by it.
Direction Along(double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (!(length > 0)) return {};
  return {x / length, y / length, z / length, true};
}

}  // namespace

double SampleTimeNs(const Apparatus& a, int sample) {
  return static_cast<double>(a.time_step) * a.steps_per_sample * sample * 1e9;
}

// Inverse of SampleTimeNs: a time 2.6 sample steps along gives 3. Clamping while still a double
// keeps a far too large time within int's range at the cast; negative times give 0, as does a
// negative `samples`.
int SampleAtNs(const Apparatus& a, double ns, int samples) {
  const double per_sample = SampleTimeNs(a, 1);
  const double k = std::nearbyint(ns / per_sample);
  return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(std::max(samples, 0))));
}

namespace {

// The order here is the order in which ArrowsWord writes the words.
constexpr std::pair<std::string_view, std::uint8_t> kArrowWords[] = {{"v", kArrowVelocity},
                                                                     {"F", kArrowForce},
                                                                     {"B", kArrowField},
                                                                     {"split", kArrowVelocityParts},
                                                                     {"scale", kArrowToScale}};

}  // namespace

std::string ArrowsWord(std::uint8_t arrows) {
  std::string word;
  for (const auto& [name, bit] : kArrowWords) {
    if (!(arrows & bit)) continue;
    if (!word.empty()) word += ',';
    word += name;
  }
  return word;
}

std::optional<std::uint8_t> ArrowsFromWord(std::string_view word) {
  std::uint8_t arrows = 0;
  while (true) {
    const std::size_t comma = word.find(',');
    const std::string_view item = word.substr(0, comma);
    std::uint8_t bit = 0;
    for (const auto& [name, b] : kArrowWords)
      if (item == name) bit = b;
    // An unknown or empty item leaves bit at 0, so "", "v," and "v,,F" are refused, as is a repeat
    // such as "v,v". "F,v" gives 4, then 4 | 1 = 5, which ArrowsWord writes as "v,F".
    if (bit == 0 || (arrows & bit)) return std::nullopt;
    arrows |= bit;
    if (comma == std::string_view::npos) return arrows;
    word.remove_prefix(comma + 1);
  }
}

ElectronView ElectronAt(const World& world) {
  const Apparatus& a = world.apparatus;
  const SimState& state = world.state;
  // A choice beyond the computed path shows its last sample, and with no samples the gun's exit.
  const int k = std::clamp(state.switches.ElectronSample, 0, state.run.SampleCount);
  ElectronView view;
  double vx, vy, vz;
  if (k == 0) {
    // At the gun's exit, as the electron leaves it.
    const Electron e = ElectronAtGunExit(a, state.inputs);
    view.at = {-state.GunOffset, 0, 0};
    vx = static_cast<double>(e.vx), vy = static_cast<double>(e.vy), vz = static_cast<double>(e.vz);
  } else {
    view.at = world.Beam[k];
    const SampleVelocity& v = world.BeamVelocity[k];
    vx = v.x, vy = v.y, vz = v.z;
  }
  view.velocity = Along(vx, vy, vz);
  const double per_metre = a.scene_units_per_metre;
  // FieldAt gets the place in metres, hence the division.
  const Vec3 place{static_cast<Real>(view.at.x / per_metre),
                   static_cast<Real>(view.at.y / per_metre),
                   static_cast<Real>(view.at.z / per_metre)};
  const Vec3 B =
      FieldAt(a, state.inputs.B, state.inputs.I, EarthFieldInTube(a.physics.earth), place);
  const double bx = static_cast<double>(B.x), by = static_cast<double>(B.y),
               bz = static_cast<double>(B.z);
  view.field = Along(bx, by, bz);
  // F = -e v x B.
  view.force = Along(-(vy * bz - vz * by), -(vz * bx - vx * bz), -(vx * by - vy * bx));
  // v = v_along + v_across, v_along = (v . b) b with b = B / |B|.
  view.speed = std::sqrt(vx * vx + vy * vy + vz * vz);
  const Direction& b = view.field;
  // Signed: negative when the electron runs against the field. With v = (3, -4, 0) and b = (0, 1,
  // 0) it is -4, so speed_along is 4, along points to (0, -1, 0) and speed_across is 3.
  const double along = b.exists ? vx * b.x + vy * b.y + vz * b.z : 0;
  view.speed_along = std::fabs(along);
  view.along = along != 0 ? Along(along * b.x, along * b.y, along * b.z) : Direction{};
  // Without a field b is zero, so this leaves v whole.
  const double cx = vx - along * b.x, cy = vy - along * b.y, cz = vz - along * b.z;
  view.speed_across = std::sqrt(cx * cx + cy * cy + cz * cz);
  view.across = Along(cx, cy, cz);
  return view;
}

}  // namespace fsr
