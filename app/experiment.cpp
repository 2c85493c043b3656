// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/experiment.h"

#include <memory>
#include <utility>

#include "app/path_table.h"
#include "app/settings.h"
#include "scene/scene_geometry.h"

namespace fsr::app {

// Applies changes of tube, physics and display to the world and the measurement log, then reports
// them through the callbacks. Each setter writes its data first and calls back last, so a callback
// sees the new state. SetTube is the one way to a new tube: presets, typed dimensions and whole
// set-ups all pass through it. The path functions compute a fresh path on each call and keep none.
Experiment::Experiment(World& world, MeasurementLog& log, const Catalogue& texts,
                       std::string decimal_separator, Changes changes)
    : world_(&world),
      log_(&log),
      texts_(&texts),
      decimal_separator_(std::move(decimal_separator)),
      changes_(std::move(changes)) {}

void Experiment::SetPhysics(const Physics& physics) {
  if (physics == world_->apparatus.physics) return;
  world_->apparatus.physics = physics;
  log_->SetPhysics(physics);
  changes_.path();
}

bool Experiment::SetTube(std::string_view id) {
  const std::optional<Apparatus> apparatus = TubeApparatus(id);
  if (!apparatus) return false;
  // Cleared even when the tube stays the same, so a valid choice removes an earlier complaint
  // about typed numbers.
  own_tube_message_.clear();
  if (id == tube_) return true;
  // The new apparatus brings its own physics, so the user's choice is saved here and put back
  // after the assignment.
  const Physics physics = world_->apparatus.physics;
  world_->apparatus = *apparatus;
  world_->apparatus.physics = physics;
  tube_ = id;
  // The gun's offset and the static scene derive from the apparatus, so they follow its
  // replacement and come before the callbacks.
  world_->state.GunOffset = GunOffsetUnits(world_->apparatus);
  BuildStaticScene(*world_);
  log_->SetTube(tube_, world_->apparatus);
  changes_.tube();
  changes_.path();
  return true;
}

void Experiment::ChooseTube(int index) {
  const auto presets = TubePresets();
  if (index >= 0 && index < static_cast<int>(presets.size())) {
    SetTube(presets[static_cast<std::size_t>(index)].id);
  } else if (index == static_cast<int>(presets.size())) {
    SetTube(TubeId(DimensionsOf(world_->apparatus)));
  }
}

bool Experiment::SetOwnTube(std::span<const std::string> typed) {
  const TypedTube read = ReadTube(typed, *texts_, decimal_separator_);
  if (!read.dimensions) {
    own_tube_message_ = read.message;
    return false;
  }
  return SetTube(TubeId(*read.dimensions));
}

void Experiment::SetSetup(const Setup& setup) {
  // A copy taken before anything is written: setup() reads the live world and log, and the
  // comparisons below need the old values.
  const Setup before = this->setup();
  if (setup == before) return;
  world_->state.switches.Shown = setup.shown;
  log_->SetUncertainty(setup.uncertainty);
  // An unknown tube word falls through: the present tube stays, while the other changes still
  // apply.
  if (setup.tube != tube_ && TubeApparatus(setup.tube)) {
    // The new physics goes with the new tube: one path for both.
    world_->apparatus.physics = setup.physics;
    log_->SetPhysics(setup.physics);
    SetTube(setup.tube);
    return;
  }
  if (setup.physics != before.physics) {
    SetPhysics(setup.physics);
    return;
  }
  // A switch that cannot show anything here (marks on a tube without any,
  // the tint in the homogeneous field) draws no new frame.
  for (const Setting& s : Settings()) {
    // One frame shows all the changed switches, so the first visible difference is enough. A
    // change of the uncertainty alone reaches the log without a new path.
    if (s.get && s.get(setup) != s.get(before) && Enabled(s, setup, world_->apparatus)) {
      changes_.picture();
      return;
    }
  }
}

std::vector<PathSample> Experiment::Path() const {
  // The beam table serves this call only and is dropped; the caller gets the samples collected
  // through `path`.
  const auto beam = std::make_unique<BeamTable>();
  std::vector<PathSample> path;
  ComputeTrajectory(world_->apparatus, world_->state.inputs, *beam, {.path = &path},
                    &world_->FieldTable);
  return path;
}

std::string Experiment::PathTable() const {
  return PathCsv(Path(), decimal_separator_);
}

std::optional<double> Experiment::PathDiameterCm() const {
  // Tested first, so that no path is computed where a diameter has no meaning. Otherwise metres
  // become centimetres: 0.08 gives 8.
  if (!GoesOnceRound(*world_)) return std::nullopt;
  const std::optional<double> metres = PathDiameterMetres(Path());
  if (!metres) return std::nullopt;
  return *metres * 100;
}

}  // namespace fsr::app
