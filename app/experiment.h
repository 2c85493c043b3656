// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "scene/world.h"
#include "sim/trajectory.h"

namespace fsr::app {

// The experiment's set-up beside the designed form: the tube, how the field
// and the motion are computed, what the picture shows beyond the designed
// switches (its rows in Settings()), and the path of the present settings
// at full precision. It keeps the tube and the physics in the world and the
// measurement log; what follows from a change is the form's business and
// reaches it through `Changes`.
class Experiment {
 public:
  struct Changes {
    std::function<void()> tube;     // a new tube: its ratings and notes, before its path
    std::function<void()> path;     // the path is to be computed again and drawn
    std::function<void()> picture;  // a new frame of the same path
  };
  // `texts` and `log` outlive the experiment.
  Experiment(World& world, MeasurementLog& log, const Catalogue& texts,
             std::string decimal_separator, Changes changes);

  // The set-up as one value: the tube, the physics, what the picture shows
  // and how the log's results get their uncertainty, changed together with
  // one new path.
  Setup setup() const {
    return {tube_, physics(), world_->state.switches.Shown, log_->uncertainty()};
  }
  void SetSetup(const Setup& setup);
  // The designed physics by default, the coils' real field, the earth's
  // field and the stepping that keeps the speed on request. The same physics
  // again draws nothing new.
  void SetPhysics(const Physics& physics);
  const Physics& physics() const { return world_->apparatus.physics; }
  // The tube: one of TubePresets() by its id ("r150-n130") or one of the
  // user's own by its word ("r160-n140-b160-g50"); the physics chosen stays.
  // A word that names no tube is refused (false). The picture, the gun, the
  // field and the log's limits follow the tube.
  bool SetTube(std::string_view id);
  std::string_view tube() const { return tube_; }
  // A tube of the user's own (not a preset): its numbers may be typed.
  bool own_tube() const { return !FindTubePreset(tube_); }
  // The tube at `index` of TubeChoices(): a preset, or, the last, the tube
  // of the moment as one of the user's own, to change its numbers.
  void ChooseTube(int index);
  // A tube of the user's own from its numbers as typed (TubeFields' order
  // and format). Taken, the message is cleared; refused, the tube stays and
  // the message says why (own_tube_message()).
  bool SetOwnTube(std::span<const std::string> typed);
  const std::string& own_tube_message() const { return own_tube_message_; }

  // The path of the present settings at full precision, from the gun exit
  // on: the same computation as the drawn beam.
  std::vector<PathSample> Path() const;
  // The same as a CSV table in the user's number format (PathCsv).
  std::string PathTable() const;
  // The exact diameter of the present path (PathDiameterMetres) in cm,
  // where the beam goes once round inside the bulb.
  std::optional<double> PathDiameterCm() const;

 private:
  World* world_;
  MeasurementLog* log_;
  const Catalogue* texts_;
  std::string decimal_separator_;
  Changes changes_;
  std::string tube_{TubePresets().front().id};
  std::string own_tube_message_;
};

}  // namespace fsr::app
