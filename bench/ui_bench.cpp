// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a slider must feel instant: the whole road of one apparatus
// change (handler, trajectory, dynamic tables, frame, and the paint that
// shows it) and of one view change, in the offscreen platform; beside them
// the bare trajectory loop, the integrator's floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableView>
#include <functional>
#include <memory>

#include "bench/bare_recurrence.h"
#include "bench/kept_log.h"
#include "bench/model_drag.h"
#include "bench/ratio_reporter.h"
#include "ui/form1.h"
#include "ui/log_window.h"
#include "ui/setup_box.h"

namespace fsr {
namespace {

// A diameter typed into row `row`'s cell as its editor hands it to the
// table's model.
void TypeDiameter(LogWindow& log, int row, const char* text) {
  QAbstractItemModel* rows = log.table()->model();
  rows->setData(rows->index(row, static_cast<int>(app::kDiameterColumn)), QString::fromUtf8(text));
  QApplication::processEvents();
}
void SelectRow(LogWindow& log, int row) {
  log.table()->setCurrentIndex(log.table()->model()->index(row, 0));
}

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

// The log's window with `rows` rows, open beside the main window.
std::unique_ptr<TForm1> LogWith(std::size_t rows) {
  auto window = std::make_unique<TForm1>();
  window->show();
  window->Act([rows](app::Form1Model& m) {
    m.AddKeptRows(bench::KeptLog(rows));
    m.Click(app::Id::LogButton);
  });
  QApplication::processEvents();
  return window;
}

// One change of a log of bench.range(0) rows in the window, through its
// widgets, and the paint that shows it.
void LogChange(benchmark::State& bench,
               const std::function<void(TForm1&, int, benchmark::State&)>& change) {
  const auto rows = static_cast<int>(bench.range(0));
  const std::unique_ptr<TForm1> window = LogWith(static_cast<std::size_t>(rows));
  for (auto _ : bench) {
    change(*window, rows, bench);
    QApplication::processEvents();
  }
}

void BM_LogTake(benchmark::State& bench) {
  LogChange(bench, [](TForm1& w, int rows, benchmark::State& b) {
    b.PauseTiming();
    w.Act([rows](app::Form1Model& m) { m.DeleteMeasurement(static_cast<std::size_t>(rows - 1)); });
    QApplication::processEvents();
    b.ResumeTiming();
    w.Log->take_button()->click();
  });
}
void BM_LogType(benchmark::State& bench) {
  int typed = 0;
  LogChange(bench, [&typed](TForm1& w, int rows, benchmark::State&) {
    TypeDiameter(*w.Log, rows - 1, typed++ % 2 == 0 ? "8,4" : "8,6");
  });
}
void BM_LogDelete(benchmark::State& bench) {
  const std::string row = bench::KeptLog(1);
  LogChange(bench, [&row](TForm1& w, int, benchmark::State& b) {
    SelectRow(*w.Log, 0);
    w.Log->delete_button()->click();
    QApplication::processEvents();
    b.PauseTiming();
    w.Act([&row](app::Form1Model& m) { m.AddKeptRows(row); });
    QApplication::processEvents();
    b.ResumeTiming();
  });
}
void BM_LogMethod(benchmark::State& bench) {
  int changed = 0;
  LogChange(bench, [&changed](TForm1& w, int, benchmark::State&) {
    auto* method = static_cast<QComboBox*>(w.Log->setup_box()->control("method"));
    method->setCurrentIndex(changed++ % 2 == 0 ? 1 : 0);
  });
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
  // The log at one row, a lesson's and its limit.
  using Change = void (*)(benchmark::State&);
  for (const auto& [name, change] : {std::pair<const char*, Change>{"BM_LogTake", fsr::BM_LogTake},
                                     {"BM_LogType", fsr::BM_LogType},
                                     {"BM_LogDelete", fsr::BM_LogDelete},
                                     {"BM_LogMethod", fsr::BM_LogMethod}}) {
    benchmark::RegisterBenchmark(name, change)
        ->Arg(1)
        ->Arg(100)
        ->Arg(static_cast<int>(fsr::app::kMostRows))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_BareRecurrence", fsr::bench::BareRecurrence)
      ->Unit(benchmark::kMillisecond);

  return fsr::bench::RunBenchmarks(argc, argv,
                                   {{"BM_ApparatusChange", "BM_BareRecurrence"},
                                    {"BM_ModelApparatusChange", "BM_BareRecurrence"}});
}
