// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The road of one slider movement through the application model alone, with
// no widgets: an apparatus change (handler, trajectory, dynamic tables,
// frame) and a view change (handler, frame); beside them the bare
// trajectory loop, the integrator's floor.
#include <benchmark/benchmark.h>

#include <functional>

#include "app/apply_settings.h"
#include "app/form1_model.h"
#include "app/measurement_log.h"
#include "app/settings.h"
#include "bench/bare_recurrence.h"
#include "bench/kept_log.h"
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
  const std::string kept = bench::KeptLog(app::kMostRows);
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

// One change of a log of bench.range(0) rows and what every face shows
// after it: the evaluation and the plot (the cells of the rows that
// changed are the face's). The cost may grow with the rows only as far as
// the evaluation needs them.
void LogChange(
    benchmark::State& bench,
    const std::function<void(app::Form1Model&, std::size_t, benchmark::State&)>& change) {
  app::Form1Model model(",");
  model.WindowActivated();
  const auto rows = static_cast<std::size_t>(bench.range(0));
  model.AddKeptRows(bench::KeptLog(rows));
  for (auto _ : bench) {
    change(model, rows, bench);
    const auto& now = model.log().rows();
    benchmark::DoNotOptimize(
        app::EvaluationLines(now, model.world().apparatus, model.log().uncertainty(), ","));
    benchmark::DoNotOptimize(app::PlotOf(now, model.log().uncertainty(), ","));
  }
}

// "Messwert übernehmen" at the last row (taken away again untimed).
void BM_ModelLogTake(benchmark::State& bench) {
  LogChange(bench, [](app::Form1Model& m, std::size_t rows, benchmark::State& b) {
    b.PauseTiming();
    m.DeleteMeasurement(rows - 1);
    b.ResumeTiming();
    m.TakeMeasurement();
  });
}
// A diameter typed into the last row.
void BM_ModelLogType(benchmark::State& bench) {
  int typed = 0;
  LogChange(bench, [&typed](app::Form1Model& m, std::size_t rows, benchmark::State&) {
    m.SetDiameter(rows - 1, typed++ % 2 == 0 ? "8,4" : "8,6");
  });
}
// The first row deleted (another added at the end, untimed).
void BM_ModelLogDelete(benchmark::State& bench) {
  const std::string row = bench::KeptLog(1);
  LogChange(bench, [&row](app::Form1Model& m, std::size_t, benchmark::State& b) {
    m.DeleteMeasurement(0);
    b.PauseTiming();
    m.AddKeptRows(row);
    b.ResumeTiming();
  });
}
// The method of the uncertainties changed in the set-up.
void BM_ModelLogMethod(benchmark::State& bench) {
  int changed = 0;
  LogChange(bench, [&changed](app::Form1Model& m, std::size_t, benchmark::State&) {
    app::SetSetting(m, *app::FindSetting("method"), changed++ % 2 == 0 ? "worst-case" : "gum");
  });
}
#define FSR_LOG_SIZES \
  ->Arg(1)->Arg(100)->Arg(static_cast<int>(app::kMostRows))->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ModelLogTake) FSR_LOG_SIZES;
BENCHMARK(BM_ModelLogType) FSR_LOG_SIZES;
BENCHMARK(BM_ModelLogDelete) FSR_LOG_SIZES;
BENCHMARK(BM_ModelLogMethod) FSR_LOG_SIZES;
#undef FSR_LOG_SIZES

void BM_BareRecurrence(benchmark::State& bench) {
  bench::BareRecurrence(bench);
}
BENCHMARK(BM_BareRecurrence)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fsr

int main(int argc, char** argv) {
  return fsr::bench::RunBenchmarks(argc, argv, {{"BM_ModelApparatusChange", "BM_BareRecurrence"}});
}
