// The road of one slider movement through the application model alone, with
// no widgets: an apparatus change (handler, trajectory, dynamic tables,
// frame) and a view change (handler, frame); beside them the bare
// trajectory loop, the integrator's floor.
#include <benchmark/benchmark.h>

#include <string>

#include "app/form1_model.h"
#include "bench/bare_recurrence.h"
#include "bench/ratio_reporter.h"

namespace fsr {
namespace {

// Moves a slider by one step and back, one change per iteration.
void Drag(benchmark::State& bench, const char* bar) {
  app::Form1Model model;
  model.WindowActivated();
  const int start = model.Position(bar);
  int step = 0;
  for (auto _ : bench)
    model.MoveScrollBar(bar, start + (step++ % 2 == 0 ? 1 : 0));
  benchmark::DoNotOptimize(model.frame().at(300, 300));
}

void BM_ModelApparatusChange(benchmark::State& bench) {
  Drag(bench, "ScrollBar3");
}
BENCHMARK(BM_ModelApparatusChange)->Unit(benchmark::kMillisecond);

void BM_ModelViewChange(benchmark::State& bench) {
  Drag(bench, "ScrollBar2");
}
BENCHMARK(BM_ModelViewChange)->Unit(benchmark::kMillisecond);

void BM_BareRecurrence(benchmark::State& bench) {
  bench::BareRecurrence(bench);
}
BENCHMARK(BM_BareRecurrence)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fsr

int main(int argc, char** argv) {
  return fsr::bench::RunBenchmarks(argc, argv, {{"BM_ModelApparatusChange", "BM_BareRecurrence"}});
}
