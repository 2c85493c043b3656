// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a slider must feel instant: the whole road of one apparatus
// change (handler, trajectory, dynamic tables, frame, and the paint that
// shows it) and of one view change, in the offscreen platform; beside them
// the bare trajectory loop, the integrator's floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyleFactory>

#include "bench/bare_recurrence.h"
#include "bench/model_drag.h"
#include "bench/ratio_reporter.h"
#include "ui/form1.h"

namespace fsr {
namespace {

// Moves a slider by one step and back, one change per iteration, and lets
// the paint that shows the frame happen.
void Drag(benchmark::State& bench, QScrollBar* bar) {
  const int start = bar->value();
  int step = 0;
  for (auto _ : bench) {
    bar->setValue(start + (step++ % 2 == 0 ? 1 : 0));
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace fsr

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  fsr::TForm1 window;
  window.show();
  QApplication::processEvents();

  benchmark::RegisterBenchmark("BM_ApparatusChange", [&window](benchmark::State& bench) {
    fsr::Drag(bench, window.ScrollBar(fsr::app::Id::CurrentSlider));
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ViewChange", [&window](benchmark::State& bench) {
    fsr::Drag(bench, window.ScrollBar(fsr::app::Id::RotYSlider));
  })->Unit(benchmark::kMillisecond);
  // The same movements through the model alone: the difference is the face.
  benchmark::RegisterBenchmark("BM_ModelApparatusChange", [](benchmark::State& bench) {
    fsr::bench::DragModelSlider(bench, "ScrollBar3");
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ModelViewChange", [](benchmark::State& bench) {
    fsr::bench::DragModelSlider(bench, "ScrollBar2");
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_BareRecurrence", fsr::bench::BareRecurrence)
      ->Unit(benchmark::kMillisecond);

  return fsr::bench::RunBenchmarks(argc, argv,
                                   {{"BM_ApparatusChange", "BM_BareRecurrence"},
                                    {"BM_ModelApparatusChange", "BM_BareRecurrence"}});
}
