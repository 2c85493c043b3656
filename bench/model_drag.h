// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include "app/form1_model.h"

namespace fsr::bench {

// Moves a slider of the application model by one step and back, one change
// per iteration: the whole road of a slider movement with no widgets.
inline void DragModelSlider(benchmark::State& bench, const char* bar) {
  app::Form1Model model;
  model.WindowActivated();
  const int start = model.Position(bar);
  int step = 0;
  for (auto _ : bench)
    model.MoveScrollBar(bar, start + (step++ % 2 == 0 ? 1 : 0));
  benchmark::DoNotOptimize(model.frame().at(300, 300));
}

}  // namespace fsr::bench
