// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The road of one slider movement through the application model alone, with
// no widgets: an apparatus change (handler, trajectory, dynamic tables,
// frame) and a view change (handler, frame); beside them the bare
// trajectory loop, the integrator's floor.
#include <benchmark/benchmark.h>

#include "app/form1_model.h"
#include "app/measurement_log.h"
#include "bench/bare_recurrence.h"
#include "bench/model_drag.h"
#include "bench/ratio_reporter.h"
#include "scene/electron.h"

namespace fsr {
namespace {

void BM_ModelApparatusChange(benchmark::State& bench) {
  bench::DragModelSlider(bench, "ScrollBar3");
}
BENCHMARK(BM_ModelApparatusChange)->Unit(benchmark::kMillisecond);

void BM_ModelViewChange(benchmark::State& bench) {
  bench::DragModelSlider(bench, "ScrollBar2");
}
BENCHMARK(BM_ModelViewChange)->Unit(benchmark::kMillisecond);

// One frame of the moving electron: the electron a step on along the path
// already computed, the arrows at it, the whole frame drawn (no path run).
void BM_ModelElectronFrame(benchmark::State& bench) {
  app::Form1Model model;
  model.WindowActivated();
  model.electron().SetArrows(kArrowVelocity | kArrowForce | kArrowField);
  double ns = 0;
  for (auto _ : bench) {
    ns = ns > 40 ? 0 : ns + 0.1;
    model.electron().ShowAt(ns);
    benchmark::DoNotOptimize(model.frame().data()[0]);
  }
}
BENCHMARK(BM_ModelElectronFrame)->Unit(benchmark::kMillisecond);

// A full log brought back after a reload: its kept rows added, then what
// the log shows of them (every row's cells, the evaluation, the plot) and
// the rows kept again.
void BM_FullLogRestore(benchmark::State& bench) {
  std::string kept;
  for (std::size_t i = 0; i < app::kMostRows; ++i)
    kept += "250 " + std::to_string(1000 + i % 50) + " 0 0.00076 8.5 -\n";
  for (auto _ : bench) {
    app::Form1Model model;
    benchmark::DoNotOptimize(model.AddKeptRows(kept).added);
    const auto& rows = model.log().rows();
    for (const app::Measurement& row : rows)
      benchmark::DoNotOptimize(app::RowCells(row, {}, ","));
    benchmark::DoNotOptimize(app::EvaluationLines(rows, model.world().apparatus, {}, ","));
    benchmark::DoNotOptimize(app::PlotOf(rows, {}, ","));
    benchmark::DoNotOptimize(model.log().Kept());
  }
}
BENCHMARK(BM_FullLogRestore)->Unit(benchmark::kMillisecond);

void BM_BareRecurrence(benchmark::State& bench) {
  bench::BareRecurrence(bench);
}
BENCHMARK(BM_BareRecurrence)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fsr

int main(int argc, char** argv) {
  return fsr::bench::RunBenchmarks(argc, argv, {{"BM_ModelApparatusChange", "BM_BareRecurrence"}});
}
