// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/measurement_log.h"

#include <cmath>
#include <numbers>

#include "sim/trajectory.h"

// The program's own diameter: whether the beam goes once round, and where
// the path crosses the gun's horizontal half a turn on.

namespace fsr::app {

bool GoesOnceRound(const World& world) {
  const SimState& state = world.state;
  const Apparatus& apparatus = world.apparatus;
  if (state.inputs.B == 0) return false;
  // The time of one revolution, T = 2 pi m / (e |B|), in samples of the path.
  const double omega = SpecificCharge(apparatus) * std::fabs(static_cast<double>(state.inputs.B));
  const double sample_time =
      static_cast<double>(apparatus.time_step) * apparatus.steps_per_sample;  // seconds
  const int samples = static_cast<int>(std::ceil(2 * std::numbers::pi / omega / sample_time));
  return state.run.SampleCount >= samples;
}

std::optional<double> PathDiameterMetres(std::span<const PathSample> path) {
  if (path.size() < 3) return std::nullopt;
  const PathSample& gun = path.front();
  // The electron leaves the gun towards -y; the first sample at y >= 0
  // after it has left is the far side of its first half revolution.
  for (std::size_t i = 2; i < path.size(); ++i) {
    const PathSample& a = path[i - 1];
    const PathSample& b = path[i];
    if (!(a.y < 0 && b.y >= 0)) continue;
    // Between two samples the path is an arc: the circle through these two
    // and a third sample meets y = 0 where the path does. A straight line
    // between them would miss by (sample spacing)^2 / 8r, a percent of a
    // millimetre-sized circle.
    const double f = -a.y / (b.y - a.y);
    const double straight = a.x + f * (b.x - a.x);
    const PathSample& c = i + 1 < path.size() ? path[i + 1] : path[i - 2];
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (d == 0) return std::fabs(straight - gun.x);
    const double aa = a.x * a.x + a.y * a.y, bb = b.x * b.x + b.y * b.y, cc = c.x * c.x + c.y * c.y;
    const double cx = (aa * (b.y - c.y) + bb * (c.y - a.y) + cc * (a.y - b.y)) / d;
    const double cy = (aa * (c.x - b.x) + bb * (a.x - c.x) + cc * (b.x - a.x)) / d;
    const double r2 = (a.x - cx) * (a.x - cx) + (a.y - cy) * (a.y - cy);
    if (r2 < cy * cy) return std::fabs(straight - gun.x);
    const double half = std::sqrt(r2 - cy * cy);
    // Of the circle's two crossings, the one between the samples.
    const double x =
        std::fabs(cx + half - straight) < std::fabs(cx - half - straight) ? cx + half : cx - half;
    return std::fabs(x - gun.x);
  }
  return std::nullopt;
}

}  // namespace fsr::app
