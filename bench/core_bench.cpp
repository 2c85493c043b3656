// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the simulation core: the trajectory run behind every apparatus
// slider movement, and the rotation and projection that start every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/frame_pipeline.h"
#include "bench/bare_recurrence.h"
#include "bench/ratio_reporter.h"
#include "scene/scene_geometry.h"
#include "scene/view_transform.h"
#include "sim/coil_field.h"

namespace fsr {
namespace {

// The start-up settings: 400000 steps, 6666 samples.
const app::ApparatusSliders kStartUp = app::DesignedSettings().apparatus;

void BM_ComputeTrajectory(benchmark::State& bench) {
  auto world = std::make_unique<World>();
  for (auto _ : bench) {
    app::RunPath(world->apparatus, world->state, world->Beam, kStartUp);
    benchmark::DoNotOptimize(world->Beam[world->state.run.SampleCount]);
  }
}
BENCHMARK(BM_ComputeTrajectory)->Unit(benchmark::kMillisecond);

// The same path under each other physics a teacher can choose: the coils'
// real field, the stepping that keeps the speed, the earth's field, as the
// model runs them (the tube's field table made once, by the first path).
// Each may cost at most the designed path; the exact stepping in a uniform
// field a tenth of it.
void BM_ComputeTrajectoryIn(benchmark::State& bench, FieldModel field, Integrator integrator,
                            bool earth) {
  auto world = std::make_unique<World>();
  world->apparatus.physics.field = field;
  world->apparatus.physics.integrator = integrator;
  world->apparatus.physics.earth.on = earth;
  app::RefreshApparatus(world->state.inputs, world->apparatus, kStartUp);
  for (auto _ : bench) {
    world->state.run.SampleCount = ComputeTrajectory(world->apparatus, world->state.inputs,
                                                     world->Beam, {}, &world->FieldTable);
    benchmark::DoNotOptimize(world->Beam[world->state.run.SampleCount]);
  }
}
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, real_field, FieldModel::kCoils, Integrator::kDesigned,
                  false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, exact, FieldModel::kHomogeneous, Integrator::kExact,
                  false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, real_field_exact, FieldModel::kCoils, Integrator::kExact,
                  false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, earth, FieldModel::kHomogeneous, Integrator::kDesigned,
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, exact_earth, FieldModel::kHomogeneous, Integrator::kExact,
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, real_field_earth, FieldModel::kCoils,
                  Integrator::kDesigned, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeTrajectoryIn, real_field_exact_earth, FieldModel::kCoils,
                  Integrator::kExact, true)
    ->Unit(benchmark::kMillisecond);

// The table of the coils' real field over the bulb, made for a tube.
void BM_CoilFieldTable(benchmark::State& bench) {
  const Apparatus a = DesignedApparatus();
  for (auto _ : bench) {
    CoilFieldTable table(a);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_CoilFieldTable)->Unit(benchmark::kMillisecond);

void BM_BareRecurrence(benchmark::State& bench) {
  bench::BareRecurrence(bench);
}
BENCHMARK(BM_BareRecurrence)->Unit(benchmark::kMillisecond);

// Everything one frame rotates and projects: the longest beam (6666 samples),
// the scene tables and both coils.
void BM_RotateAndProjectAll(benchmark::State& bench) {
  app::FrameMaker maker;
  const app::FrameSettings settings = app::DesignedSettings();
  maker.Render(settings);
  World* world = &maker.world();
  SetViewAngles(world->state, settings.view.rot_x_degrees, settings.view.rot_y_degrees);
  const double rx = world->state.view.RotX, ry = world->state.view.RotY;

  const auto project_all = [&world](const auto& table, int count) {
    std::int64_t sum = 0;
    for (int i = 1; i <= count; ++i) {
      const RasterPoint p = ProjectPoint(table[i], world->state.switches.Zoom);
      sum += p.X + p.Y;
    }
    return sum;
  };
  for (auto _ : bench) {
    RotateBeam(*world, rx, ry);
    RotateScene(*world, rx, ry, /*coils_visible=*/true);
    std::int64_t sum = project_all(world->BeamRot, world->state.run.SampleCount);
    sum += project_all(world->CubeRot, 8) + project_all(world->BarrelRot, 2) +
           project_all(world->HolderRot, 2) + project_all(world->ArrowRot, 7) +
           project_all(world->AxesRot, kAxesInUse) + project_all(world->Coil1Rot, kCoilPoints) +
           project_all(world->Coil2Rot, kCoilPoints);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RotateAndProjectAll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fsr

int main(int argc, char** argv) {
  std::vector<fsr::bench::RatioCollector::Pair> pairs = {
      {"BM_ComputeTrajectory", "BM_BareRecurrence"}};
  for (const char* choice : {"real_field", "exact", "real_field_exact", "earth", "exact_earth",
                             "real_field_earth", "real_field_exact_earth"}) {
    pairs.emplace_back(std::string("BM_ComputeTrajectoryIn/") + choice, "BM_ComputeTrajectory");
  }
  return fsr::bench::RunBenchmarks(argc, argv, std::move(pairs));
}
