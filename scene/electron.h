// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scene/world.h"

namespace fsr {

// The electron on its path, as the picture shows it when asked: a dot at the
// sample of the moment, and arrows for its velocity, the Lorentz force on it
// and the magnetic field where it is.
enum ElectronArrow : std::uint8_t {
  kArrowVelocity = 1,
  kArrowForce = 2,
  kArrowField = 4,
  // How the velocity is drawn: besides it, its parts along and across the
  // field (thinner, from the electron); and to scale, as the way the
  // electron goes in kArrowScaleNs, rather than all of one length.
  kArrowVelocityParts = 8,
  kArrowToScale = 16,
};
inline constexpr std::uint8_t kAllArrows =
    kArrowVelocity | kArrowForce | kArrowField | kArrowVelocityParts | kArrowToScale;
inline constexpr double kArrowScaleNs = 5;

// A direction in the scene's axes (x right, y down, z along the coils' axis
// away from the viewer), of length one, or none.
struct Direction {
  double x = 0, y = 0, z = 0;
  bool exists = false;
};

struct ElectronView {
  TPoint3 at;          // scene units, before the view rotation
  Direction velocity;  // along v
  Direction force;     // along F = q v x B with the electron's charge, q = -e
  Direction field;     // along B at the electron (none without a field)
  double speed = 0;    // |v|, m/s
  // v's part along B and the part across it: their directions and sizes
  // (m/s); without a field the part across is v itself.
  Direction along, across;
  double speed_along = 0, speed_across = 0;
};

// The time of sample `sample` (0: the gun exit) in nanoseconds, and the
// sample whose time is nearest to `ns`, within the path of `samples`.
double SampleTimeNs(const Apparatus& apparatus, int sample);
int SampleAtNs(const Apparatus& apparatus, double ns, int samples);

// The arrows as links and the command write them: a comma list of "v",
// "F", "B", "split" and "scale" in that order ("v,F"); and the bits of such
// a list (each word at most once, in any order), or none for anything else.
std::string ArrowsWord(std::uint8_t arrows);
std::optional<std::uint8_t> ArrowsFromWord(std::string_view word);

// The electron at state.switches.ElectronSample of the path last computed.
ElectronView ElectronAt(const World& world);

}  // namespace fsr
