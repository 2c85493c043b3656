// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/electron_player.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace fsr::app {

// Moves the electron along the finished path by choosing which of its samples is shown. Play, Step
// and Advance end in ShowAt, which turns a time into a sample index in the world's switches and
// asks for a frame only if the picture changes. The world is held by pointer and must outlive the
// player, and redraw must be callable.
ElectronPlayer::ElectronPlayer(World& world, std::function<void()> redraw)
    : world_(&world), redraw_(std::move(redraw)) {}

void ElectronPlayer::ShowAt(double ns) {
  Switches& switches = world_->state.switches;
  const int sample = SampleAtNs(world_->apparatus, ns, world_->state.run.SampleCount);
  // Stored before the early return so that small ticks add up: 16 ms at 10 ns/s is only 0.16 ns,
  // and motion would stall if a tick within the same sample were lost.
  asked_ns_ = ns;
  if (switches.ElectronShown && switches.ElectronSample == sample) return;
  switches.ElectronShown = true;
  switches.ElectronSample = sample;
  redraw_();
}

void ElectronPlayer::Hide() {
  playing_ = false;
  if (!shown()) return;
  world_->state.switches.ElectronShown = false;
  redraw_();
}

void ElectronPlayer::SetArrows(std::uint8_t arrows) {
  arrows &= kAllArrows;
  Switches& switches = world_->state.switches;
  if (switches.ElectronArrows == arrows) return;
  switches.ElectronArrows = arrows;
  if (switches.ElectronShown) redraw_();
}

void ElectronPlayer::Play(bool playing) {
  if (playing && reduced_motion_) return;
  playing_ = playing;
  if (playing && !shown()) ShowAt(asked_ns_);
}

void ElectronPlayer::SetReducedMotion(bool on) {
  reduced_motion_ = on;
  if (on) playing_ = false;
}

void ElectronPlayer::SetSpeed(int index) {
  if (index >= 0 && index < static_cast<int>(std::size(kMotionSpeeds))) speed_ = index;
}

void ElectronPlayer::Step(int direction) {
  playing_ = false;
  const double ns = asked_ns_ + (direction < 0 ? -kElectronStepNs : kElectronStepNs);
  ShowAt(std::clamp(ns, 0.0, path_ns()));
}

void ElectronPlayer::Advance(double wall_ms) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!playing_ || !(wall_ms > 0)) return;
  double ns = asked_ns_ + wall_ms / 1000 * kMotionSpeeds[speed_];
  // Round again from the gun once the path has ended.
  if (ns > path_ns()) ns = 0;
  ShowAt(ns);
}

double ElectronPlayer::ns() const {
  const SimState& state = world_->state;
  // The stored index may lie beyond the end once a shorter path has been computed, hence the
  // limit.
  return SampleTimeNs(world_->apparatus,
                      std::min(state.switches.ElectronSample, state.run.SampleCount));
}

double ElectronPlayer::path_ns() const {
  return SampleTimeNs(world_->apparatus, world_->state.run.SampleCount);
}

}  // namespace fsr::app
