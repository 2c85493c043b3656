// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of one frame: DrawScene with rotation and projection, at the start-up
// state and at the heaviest frame the controls allow; beside it the same
// heaviest frame drawn with QPainter on a QImage, for comparison; and a
// finished frame turned into the bytes of a browser canvas.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/frame_pipeline.h"
#include "bench/ratio_reporter.h"
#include "render/frame.h"
#include "render/resample.h"
#include "scene/view_transform.h"

#ifdef FSR_HAVE_QT
#include <QImage>
#include <QPainter>
#include <QPolygon>
#endif

namespace fsr {
namespace {

// Start-up settings: the longest beam (6666 samples) and a filled arrow; the
// heaviest frame adds the widest beam, the axes and the coils.
app::FrameSettings Settings(bool worst_case) {
  app::FrameSettings s = app::DesignedSettings();
  if (worst_case) {
    s.beam_width = 5;
    s.axes = true;
    s.view.coils = true;
  }
  return s;
}

void DrawFrames(benchmark::State& bench, bool worst_case) {
  app::FrameMaker maker;
  const app::FrameSettings settings = Settings(worst_case);
  maker.Render(settings);
  for (auto _ : bench)
    maker.Draw(settings);
}

void BM_DrawSceneStartUp(benchmark::State& bench) {
  DrawFrames(bench, false);
}
BENCHMARK(BM_DrawSceneStartUp)->Unit(benchmark::kMicrosecond);

void BM_DrawSceneWorstCase(benchmark::State& bench) {
  DrawFrames(bench, true);
}
BENCHMARK(BM_DrawSceneWorstCase)->Unit(benchmark::kMicrosecond);

// A finished frame as the bytes a browser canvas takes (the page's way to
// the screen): beside it the same bytes written one at a time, as before.
void BM_FrameToCanvasBytes(benchmark::State& bench) {
  app::FrameMaker maker;
  const Raster& frame = maker.Render(Settings(false));
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(frame.width()) * frame.height() * 4);
  for (auto _ : bench) {
    CopyAsCanvasBytes(frame, rgba.data());
    benchmark::DoNotOptimize(rgba.data());
  }
}
BENCHMARK(BM_FrameToCanvasBytes)->Unit(benchmark::kMicrosecond);

void BM_FrameToCanvasBytesOneByOne(benchmark::State& bench) {
  app::FrameMaker maker;
  const Raster& frame = maker.Render(Settings(false));
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(frame.width()) * frame.height() * 4);
  for (auto _ : bench) {
    std::size_t at = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const Rgb c = frame.at(x, y);
        rgba[at++] = static_cast<std::uint8_t>(RedOf(c));
        rgba[at++] = static_cast<std::uint8_t>(GreenOf(c));
        rgba[at++] = static_cast<std::uint8_t>(BlueOf(c));
        rgba[at++] = 255;
      }
    }
    benchmark::DoNotOptimize(rgba.data());
  }
}
BENCHMARK(BM_FrameToCanvasBytesOneByOne)->Unit(benchmark::kMicrosecond);

// A view change as a browser shows it at another scale than the design's:
// the picture turned by a degree, so that nearly every row differs from the
// last frame, resampled to the canvas of a laptop (517 pixels across), of a
// full-HD screen (755) and of a tablet's two device pixels per point (1164).
void BM_ResampleViewChange(benchmark::State& bench) {
  app::FrameMaker maker;
  app::FrameSettings settings = Settings(false);
  maker.Render(settings);
  Raster before(kFrameSize, kFrameSize), after(kFrameSize, kFrameSize);
  before.CopyFrom(maker.Draw(settings));
  settings.view.rot_y_degrees = 1;
  after.CopyFrom(maker.Draw(settings));
  AreaResampler resampler;
  const int size = static_cast<int>(bench.range(0));
  bool turned = false;
  for (auto _ : bench) {
    turned = !turned;
    benchmark::DoNotOptimize(resampler.Resample(turned ? after : before, size).data());
  }
}
BENCHMARK(BM_ResampleViewChange)
    ->Arg(471)
    ->Arg(516)
    ->Arg(517)
    ->Arg(755)
    ->Arg(1164)
    ->Arg(1200)
    ->Unit(benchmark::kMicrosecond);

#ifdef FSR_HAVE_QT
// The heaviest frame with QPainter, antialiasing off, every segment its own
// line with round caps as the frame describes it. The arrow is a filled
// polygon (QPainter has no flood fill), which favours QPainter.
QColor Q(Rgb rgb) {
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

class QPainterFrame {
 public:
  QPainterFrame(World& world, const ViewControls& view)
      : world_(world), view_(view), image_(kFrameSize, kFrameSize, QImage::Format_RGB32) {}

  void Draw() {
    SimState& state = world_.state;
    SetViewAngles(state, view_.rot_x_degrees, view_.rot_y_degrees);
    RotateBeam(world_, state.view.RotX, state.view.RotY);
    RotateScene(world_, state.view.RotX, state.view.RotY, true);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, kFrameSize, kFrameSize, Q(kBackground));
    const struct {
      int from, to;
      Rgb pen;
      int width;
      bool filled;
    } circles[] = {{102, 498, kRim1, 2, false},
                   {106, 494, kBulbFill, 3, true},
                   {104, 496, kRim2, 3, false},
                   {101, 499, kRim3, 2, false},
                   {100, 500, kGrey, 1, false}};
    for (const auto& c : circles) {
      p.setPen(QPen(Q(c.pen), c.width));
      p.setBrush(c.filled ? QBrush(Q(kBulbFill)) : QBrush(Qt::NoBrush));
      p.drawEllipse(c.from, c.from, c.to - c.from, c.to - c.from);
    }
    p.setPen(QPen(Q(kCubeGrey), 1, Qt::DotLine));
    static constexpr int kCubeEdges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7},
                                              {7, 8}, {8, 1}, {2, 7}, {6, 3}, {1, 4}, {5, 8}};
    for (const auto& e : kCubeEdges)
      Line(p, world_.CubeRot[e[0]], world_.CubeRot[e[1]]);
    QPolygon arrow;
    for (int i = 1; i <= 7; ++i)
      arrow << At(world_.ArrowRot[i]);
    p.setPen(QPen(Q(kRed), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Q(kArrowFill));
    p.drawPolygon(arrow);
    p.setPen(QPen(Q(kBlack), 1));
    for (int i = 1; i < kAxesInUse; i += 2)
      Line(p, world_.AxesRot[i], world_.AxesRot[i + 1]);
    Polyline(p, world_.Coil1Rot, kCoilPoints, kRed, 3);
    p.setPen(QPen(Q(kBlack), 10, Qt::SolidLine, Qt::RoundCap));
    Line(p, world_.HolderRot[1], world_.HolderRot[2]);
    p.setPen(QPen(Q(kBlue), 20, Qt::SolidLine, Qt::RoundCap));
    Line(p, world_.BarrelRot[1], world_.BarrelRot[2]);
    Polyline(p, world_.BeamRot, state.run.SampleCount, kBlue, state.switches.BeamWidth);
    Polyline(p, world_.Coil2Rot, kCoilPoints, kRed, 3);
  }

 private:
  QPoint At(const TPoint3& q) const {
    const RasterPoint r = ProjectPoint(q, world_.state.switches.Zoom);
    return {r.X, r.Y};
  }
  void Line(QPainter& p, const TPoint3& a, const TPoint3& b) { p.drawLine(At(a), At(b)); }
  template <typename TableT>
  void Polyline(QPainter& p, const TableT& table, int count, Rgb color, int width) {
    p.setPen(QPen(Q(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 2; i <= count; ++i)
      Line(p, table[i - 1], table[i]);
  }

  World& world_;
  ViewControls view_;
  QImage image_;
};

void BM_QPainterWorstCase(benchmark::State& bench) {
  app::FrameMaker maker;
  const app::FrameSettings settings = Settings(true);
  maker.Render(settings);
  QPainterFrame frame(maker.world(), settings.view);
  for (auto _ : bench)
    frame.Draw();
}
BENCHMARK(BM_QPainterWorstCase)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace fsr

int main(int argc, char** argv) {
  return fsr::bench::RunBenchmarks(argc, argv, {{"BM_QPainterWorstCase", "BM_DrawSceneWorstCase"}});
}
