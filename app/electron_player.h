// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "app/electron_motion.h"
#include "scene/world.h"

namespace fsr::app {

// The electron on the world's path and its slow motion: where it is shown,
// the arrows drawn at it, playing, stepping, and the user's wish for less
// motion. It keeps its place in the world's switches and asks for a new
// frame through `redraw` when what is drawn changes; the path itself is
// never computed again here.
class ElectronPlayer {
 public:
  ElectronPlayer(World& world, std::function<void()> redraw);

  // The electron at `ns` nanoseconds after it left the gun (to the path's
  // end at most). Hidden, every frame is as without it.
  void ShowAt(double ns);
  void Hide();
  // The arrows at the electron (ElectronArrow bits).
  void SetArrows(std::uint8_t arrows);
  // Playing shows it; the clock then moves it by the wall time a face's
  // timer says has passed (kMotionSpeeds), back to the gun at the path's
  // end. A step pauses it and moves it by kElectronStepNs.
  void Play(bool playing);
  void SetSpeed(int index);
  void Step(int direction);
  void Advance(double wall_ms);
  // The user's wish for less motion (the desktop's or the browser's
  // setting): the electron is stepped, never played; playing stops.
  void SetReducedMotion(bool on);
  // Whether "play" may be pressed: not where the user wishes for less
  // motion, unless it is playing and the press pauses it.
  bool CanPlay() const { return playing_ || !reduced_motion_; }

  bool shown() const { return world_->state.switches.ElectronShown; }
  std::uint8_t arrows() const { return world_->state.switches.ElectronArrows; }
  bool playing() const { return playing_; }
  bool reduced_motion() const { return reduced_motion_; }
  int speed() const { return speed_; }
  // Where the electron is: the time asked for, the time of the sample it
  // is at (ns), and the path's whole time.
  double asked_ns() const { return asked_ns_; }
  double ns() const;
  double path_ns() const;

 private:
  World* world_;
  std::function<void()> redraw_;
  double asked_ns_ = 0;
  bool playing_ = false;
  bool reduced_motion_ = false;
  int speed_ = kDefaultMotionSpeed;
};

}  // namespace fsr::app
