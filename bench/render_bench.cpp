// Speed of one frame: DrawScene with rotation and projection, at the start-up
// state and at the heaviest frame the controls allow; beside it the same
// heaviest frame drawn with QPainter on a QImage, for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ratio_reporter.h"
#include "render/frame.h"
#include "scene/scene_geometry.h"
#include "scene/view_transform.h"

#ifdef FSR_HAVE_QT
#include <QImage>
#include <QPainter>
#include <QPolygon>
#endif

namespace fsr {
namespace {

struct Frame {
  std::unique_ptr<World> world = std::make_unique<World>();
  Surface offscreen{kFrameSize, kFrameSize};
  RasterTarget target;
  ViewControls view;
};

// Start-up settings: the longest beam (6666 samples) and a filled arrow.
std::unique_ptr<Frame> MakeFrame(bool worst_case) {
  auto f = std::make_unique<Frame>();
  const ApparatusSliders sliders{250, 1100, 0};
  ComputeTrajectory(f->world->state, f->world->Beam, sliders);
  BuildStaticScene(*f->world);
  BuildDynamicScene(*f->world, sliders.current_milliamps);
  if (worst_case) {
    f->world->state.BeamWidth = 5;
    f->world->state.AxesVisible = true;
    f->view.coils = true;
  }
  return f;
}

void BM_DrawSceneStartUp(benchmark::State& bench) {
  auto f = MakeFrame(false);
  for (auto _ : bench)
    DrawScene(*f->world, f->offscreen, f->view, f->target);
}
BENCHMARK(BM_DrawSceneStartUp)->Unit(benchmark::kMicrosecond);

void BM_DrawSceneWorstCase(benchmark::State& bench) {
  auto f = MakeFrame(true);
  for (auto _ : bench)
    DrawScene(*f->world, f->offscreen, f->view, f->target);
}
BENCHMARK(BM_DrawSceneWorstCase)->Unit(benchmark::kMicrosecond);

#ifdef FSR_HAVE_QT
// The heaviest frame with QPainter, antialiasing off, every segment its own
// line with round caps as the frame describes it. The arrow is a filled
// polygon (QPainter has no flood fill), which favours QPainter.
class QPainterFrame {
 public:
  explicit QPainterFrame(World& world)
      : world_(world), image_(kFrameSize, kFrameSize, QImage::Format_RGB32) {}

  void Draw() {
    SimState& state = world_.state;
    SetViewAngles(state, 7, -16);
    RotateBeam(world_, state.RotX, state.RotY);
    RotateScene(world_, state.RotX, state.RotY, true);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, kFrameSize, kFrameSize, QColor(212, 212, 212));
    const struct {
      int from, to, r, width;
    } circles[] = {{102, 498, 195, 2},
                   {106, 494, 200, 3},
                   {104, 496, 197, 3},
                   {101, 499, 190, 2},
                   {100, 500, 128, 1}};
    for (const auto& c : circles) {
      p.setPen(QPen(QColor(c.r, c.r, c.r), c.width));
      p.setBrush(c.from == 106 ? QBrush(QColor(200, 200, 200)) : QBrush(Qt::NoBrush));
      p.drawEllipse(c.from, c.from, c.to - c.from, c.to - c.from);
    }
    p.setPen(QPen(QColor(75, 75, 75), 1, Qt::DotLine));
    static constexpr int kCubeEdges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7},
                                              {7, 8}, {8, 1}, {2, 7}, {6, 3}, {1, 4}, {5, 8}};
    for (const auto& e : kCubeEdges)
      Line(p, world_.CubeRot[e[0]], world_.CubeRot[e[1]]);
    QPolygon arrow;
    for (int i = 1; i <= 7; ++i)
      arrow << At(world_.ArrowRot[i]);
    p.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 170, 170));
    p.drawPolygon(arrow);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 1; i < kAxesInUse; i += 2)
      Line(p, world_.AxesRot[i], world_.AxesRot[i + 1]);
    Polyline(p, world_.Coil1Rot, kCoilPoints, Qt::red, 3);
    p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));
    Line(p, world_.HolderRot[1], world_.HolderRot[2]);
    p.setPen(QPen(Qt::blue, 20, Qt::SolidLine, Qt::RoundCap));
    Line(p, world_.BarrelRot[1], world_.BarrelRot[2]);
    Polyline(p, world_.BeamRot, state.SampleCount, Qt::blue, state.BeamWidth);
    Polyline(p, world_.Coil2Rot, kCoilPoints, Qt::red, 3);
  }

 private:
  QPoint At(const TPoint3& q) const {
    const RasterPoint r = ProjectPoint(q, world_.state.Zoom);
    return {r.X, r.Y};
  }
  void Line(QPainter& p, const TPoint3& a, const TPoint3& b) { p.drawLine(At(a), At(b)); }
  template <typename TableT>
  void Polyline(QPainter& p, const TableT& table, int count, Qt::GlobalColor color, int width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 2; i <= count; ++i)
      Line(p, table[i - 1], table[i]);
  }

  World& world_;
  QImage image_;
};

void BM_QPainterWorstCase(benchmark::State& bench) {
  auto f = MakeFrame(true);
  QPainterFrame frame(*f->world);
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
