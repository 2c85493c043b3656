// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include "app/frame_pipeline.h"
#include "sim/trajectory.h"

namespace fsr::bench {

// The floor of a trajectory run at the start-up settings: the same chain of
// extended operations per step, with nothing else: no sampling, no stop
// tests, no step counter checks.
inline void BareRecurrence(benchmark::State& bench) {
  const Apparatus a = DesignedApparatus();
  SimState state;
  app::RefreshApparatus(state.inputs, a, app::DesignedSettings().apparatus);
  for (auto _ : bench) {
    Electron e = ElectronAtGunExit(a, state.inputs);
    for (int step = 0; step < a.step_limit; ++step)
      StepElectron(e, state.inputs.B, a);
    benchmark::DoNotOptimize(e);
  }
}

}  // namespace fsr::bench
