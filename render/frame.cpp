// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/frame.h"

#include <cmath>
#include <numbers>

#include <algorithm>

#include "scene/electron.h"
#include "scene/view_transform.h"

namespace fsr {

namespace {

// Draws with raster coordinates from rotated scene points.
class Painter {
 public:
  Painter(Surface& surface, std::uint8_t zoom) : s_(surface), zoom_(zoom) {}

  void MoveTo(const TPoint3& p) {
    const RasterPoint r = ProjectPoint(p, zoom_);
    s_.MoveTo(r.X, r.Y);
  }
  void LineTo(const TPoint3& p) {
    const RasterPoint r = ProjectPoint(p, zoom_);
    s_.LineTo(r.X, r.Y);
  }
  void Line(const TPoint3& a, const TPoint3& b) {
    MoveTo(a);
    LineTo(b);
  }
  // Polyline through entries first..last of a table.
  template <typename TableT>
  void Polyline(const TableT& table, int first, int last) {
    MoveTo(table[first]);
    for (int i = first + 1; i <= last; ++i)
      LineTo(table[i]);
  }

 private:
  Surface& s_;
  std::uint8_t zoom_;
};

void SetPen(Surface& s, Rgb color, int width, PenStyle style) {
  s.SetPenColor(color);
  s.SetPenWidth(width);
  s.SetPenStyle(style);
}

// The glass bulb is the same flat disc in every view: five concentric
// circles around the centre, the outermost a thin grey edge on the bulb's
// radius (200 pixels for the designed bulb of 10 cm).
//
// All of it but the outline of the background is the same in every frame of
// one bulb, so it is drawn once and then taken from the surface's kept copy;
// only the outline, which shows the pen colour the previous frame ended
// with, is drawn each time. Pen and brush end as the drawing leaves them.
void DrawBackgroundAndBulb(Surface& s, const Apparatus& apparatus) {
  const int centre = kFrameSize / 2;
  const int radius = SceneUnits(apparatus, apparatus.bulb_radius);
  if (s.Recall(radius)) {
    s.SetPenWidth(1);
    s.SetBrushStyle(BrushStyle::kClear);
    s.Rectangle(0, 0, kFrameSize, kFrameSize);
  } else {
    // The pen colour is left as the previous frame ended: the outline of the
    // background shows it.
    s.SetBrushColor(kBackground);
    s.SetPenWidth(1);
    s.SetBrushStyle(BrushStyle::kSolid);
    s.Rectangle(0, 0, kFrameSize, kFrameSize);

    struct Circle {
      int inset;  // pixels inside the bulb's edge
      Rgb pen;
      int width;
      enum { kKeep, kFill, kClear } brush;
    };
    // clang-format off
    const Circle circles[] = {
        {2, kRim1,     2, Circle::kKeep},   // brush still the background
        {6, kBulbFill, 3, Circle::kFill},
        {4, kRim2,     3, Circle::kClear},
        {1, kRim3,     2, Circle::kClear},
        {0, kGrey,     1, Circle::kClear},
    };
    // clang-format on
    for (const Circle& c : circles) {
      s.SetPenColor(c.pen);
      s.SetPenWidth(c.width);
      if (c.brush == Circle::kFill) s.SetBrushColor(kBulbFill);
      if (c.brush == Circle::kClear) s.SetBrushStyle(BrushStyle::kClear);
      const int from = centre - radius + c.inset;
      const int to = centre + radius - c.inset;
      s.Ellipse(from, from, to, to);
    }
    s.Keep(radius);
  }
  // As the last circle leaves them.
  s.SetPenColor(kGrey);
  s.SetPenWidth(1);
  s.SetBrushColor(kBulbFill);
  s.SetBrushStyle(BrushStyle::kClear);
}

void DrawCube(const World& w, Surface& s, Painter& p) {
  // The brush is clear here, so the gaps of the dotted pen keep the bulb.
  SetPen(s, kCubeGrey, 1, PenStyle::kDotted);
  p.Polyline(w.CubeRot, 1, 8);
  p.LineTo(w.CubeRot[1]);
  p.Line(w.CubeRot[2], w.CubeRot[7]);
  p.Line(w.CubeRot[6], w.CubeRot[3]);
  p.Line(w.CubeRot[1], w.CubeRot[4]);
  p.Line(w.CubeRot[5], w.CubeRot[8]);
}

// The outline of the field arrow, filled from the image of the scene origin.
// Where the outline encloses that point the fill stays inside it. Where it
// does not (a shaft that has collapsed to nothing, an arrow seen edge-on),
// the start pixel is mostly red and nothing is filled; in the few views where
// it is not, the fill would run out of the arrow over the whole picture, so
// it is limited to the arrow's box, and a region that reaches the edge of
// that box is not the inside of the arrow and is left unfilled.
void DrawArrow(const World& w, Surface& s, Painter& p) {
  SetPen(s, kRed, 2, PenStyle::kSolid);
  p.Polyline(w.ArrowRot, 1, 7);
  p.LineTo(w.ArrowRot[1]);
  s.SetBrushColor(kArrowFill);
  s.FloodFill(kRasterCentre, kRasterCentre, kRed, ArrowFillLimit(w), AtLimit::kFillNothing);
}

// Seen within kEndOnDegrees of end-on, the field's arrow shrinks to a
// sliver: a circle with a dot (the field towards the viewer) or a cross
// (away from the viewer) says which way it points, as physics books draw it.
constexpr double kEndOnDegrees = 10;

void DrawFieldEndOn(const World& w, Surface& s) {
  // The field's direction in rotated scene units (z away from the viewer).
  constexpr int kLength = 1000;
  const TPoint3 axis = RotatePoint({0, 0, kLength}, w.state.view.RotX, w.state.view.RotY);
  const double away = (w.state.inputs.B > 0 ? 1.0 : -1.0) * axis.z / kLength;
  if (std::fabs(away) < std::cos(kEndOnDegrees * std::numbers::pi / 180)) return;
  const RasterPoint c = ProjectPoint({0, 0, 0}, w.state.switches.Zoom);
  const int r = 14 * w.state.switches.Zoom;  // pixels
  // Red on the picture, unfilled: the arrow's sliver shows through.
  SetPen(s, kRed, 2, PenStyle::kSolid);
  s.SetBrushStyle(BrushStyle::kClear);
  s.Ellipse(c.X - r, c.Y - r, c.X + r + 1, c.Y + r + 1);
  if (away < 0) {
    const int dot = 4 * w.state.switches.Zoom;
    s.SetBrushColor(kRed);
    s.Ellipse(c.X - dot, c.Y - dot, c.X + dot + 1, c.Y + dot + 1);
  } else {
    const int d = r * 7 / 10;  // the cross's arms reach the circle
    s.MoveTo(c.X - d, c.Y - d);
    s.LineTo(c.X + d, c.Y + d);
    s.MoveTo(c.X - d, c.Y + d);
    s.LineTo(c.X + d, c.Y - d);
  }
  // The brush as the arrow left it: the next frame starts from it.
  s.SetBrushColor(kArrowFill);
}

void DrawAxes(const World& w, Surface& s, Painter& p, const ViewControls& c) {
  const AxesTable& a = w.AxesRot;
  s.SetPenColor(kBlack);  // the width stays as it was until an axis sets it
  s.SetPenStyle(PenStyle::kSolid);
  if (c.x_axis) {
    s.SetPenWidth(1);
    p.Polyline(a, 1, 4);
    s.SetPenWidth(2);
    p.LineTo(a[2]);  // closes the arrow head
    p.Line(a[5], a[6]);
    p.Line(a[7], a[8]);
    s.SetPenWidth(1);
    for (int t = 1; t <= 19; ++t)
      p.Line(a[25 + 2 * t], a[26 + 2 * t]);  // centimetre ticks
  }
  s.SetPenWidth(1);
  if (c.y_axis) {
    p.Polyline(a, 9, 12);
    s.SetPenWidth(2);
    p.LineTo(a[10]);
    p.Line(a[13], a[14]);
    p.Line(a[15], a[16]);
  }
  if (c.z_axis) {
    // The shaft from its far end; the head at the near end, a[17].
    s.SetPenWidth(1);
    p.Polyline(a, 17, 18);
    p.MoveTo(a[17]);
    p.LineTo(a[19]);
    p.LineTo(a[20]);
    s.SetPenWidth(2);
    p.LineTo(a[17]);
    p.Polyline(a, 21, 24);
    p.Line(a[25], a[26]);
    s.SetPenWidth(1);
    for (int t = 1; t <= 19; ++t)
      p.Line(a[68 + 2 * t], a[69 + 2 * t]);
  }
}

void DrawCoil(const CoilTable& coil, Surface& s, Painter& p) {
  SetPen(s, kRed, 3, PenStyle::kSolid);
  p.Polyline(coil, 1, kCoilPoints);
}

void DrawGun(const World& w, Surface& s, Painter& p) {
  SetPen(s, kBlack, 10, PenStyle::kSolid);
  p.Line(w.HolderRot[1], w.HolderRot[2]);
  SetPen(s, kBlue, 20, PenStyle::kSolid);
  p.Line(w.BarrelRot[1], w.BarrelRot[2]);
}

void DrawMarks(const World& w, Surface& s, Painter& p) {
  const MarksTable& m = w.MarksRot;
  SetPen(s, kMarkGreen, 1, PenStyle::kSolid);
  p.Line(m[1], m[2]);
  SetPen(s, kMarkGreen, 3, PenStyle::kSolid);
  for (int k = 0; k < w.apparatus.mark_count; ++k)
    p.Line(m[3 + 2 * k], m[4 + 2 * k]);
}

void DrawBeam(const World& w, Surface& s, Painter& p) {
  // A run always has at least 33 samples; the first line is drawn to the
  // point just moved to.
  p.MoveTo(w.BeamRot[1]);
  SetPen(s, kBlue, w.state.switches.BeamWidth, PenStyle::kSolid);
  if (w.state.switches.Shown.FieldTint && w.apparatus.physics.field == FieldModel::kCoils) {
    // Each line in the colour of the field where it ends; the pen changes
    // only where the colour does.
    Rgb pen = kBlue;
    for (int k = 1; k <= w.state.run.SampleCount; ++k) {
      const Rgb colour = FieldTintColour(w.BeamDeviation[k]);
      if (colour != pen) s.SetPenColor(pen = colour);
      p.LineTo(w.BeamRot[k]);
    }
    // The pen ends blue as the plain beam leaves it: the next frame's
    // outline shows it.
    s.SetPenColor(kBlue);
    return;
  }
  for (int k = 1; k <= w.state.run.SampleCount; ++k)
    p.LineTo(w.BeamRot[k]);
}

// An arrow from `from` along `direction` (scene axes), `length` scene
// units long, rotated and projected with the scene: a line with a head of
// two strokes.
void DrawArrow(Surface& s, const ViewRotation& rotation, std::uint8_t zoom, const TPoint3& from,
               const Direction& direction, double length, int width, Rgb colour) {
  if (!direction.exists) return;
  const auto units = [length](double v) {
    return static_cast<std::int32_t>(std::lrint(v * length));
  };
  const TPoint3 to{from.x + units(direction.x), from.y + units(direction.y),
                   from.z + units(direction.z)};
  const RasterPoint a = ProjectPoint(RotatePoint(from, rotation), zoom);
  const RasterPoint b = ProjectPoint(RotatePoint(to, rotation), zoom);
  SetPen(s, colour, width, PenStyle::kSolid);
  s.MoveTo(a.X, a.Y);
  s.LineTo(b.X, b.Y);
  const double dx = b.X - a.X, dy = b.Y - a.Y, size = std::hypot(dx, dy);
  // Seen end-on an arrow has no head to show.
  if (size < 4) return;
  constexpr double kCos = 0.883, kSin = 0.469;  // 28 degrees
  const double head = 4.0 * width;              // 12 pixels for the whole arrows
  const double ux = dx / size, uy = dy / size;
  for (const double side : {1.0, -1.0}) {
    const double hx = -(ux * kCos - side * uy * kSin) * head;
    const double hy = -(uy * kCos + side * ux * kSin) * head;
    s.MoveTo(b.X, b.Y);
    s.LineTo(b.X + static_cast<int>(std::lrint(hx)), b.Y + static_cast<int>(std::lrint(hy)));
  }
}

// The electron at its sample with the arrows asked for, over everything
// else; pen and brush end as they were, so that the next frame's outline
// is the same as without it.
void DrawElectron(const World& w, Surface& s) {
  const Pen pen = s.pen();
  const Brush brush = s.brush();
  const ElectronView e = ElectronAt(w);
  const ViewRotation rotation = MakeViewRotation(w.state.view.RotX, w.state.view.RotY);
  const std::uint8_t zoom = w.state.switches.Zoom;
  const std::uint8_t arrows = w.state.switches.ElectronArrows;
  const auto arrow = [&](const Direction& direction, double length, int width, Rgb colour) {
    DrawArrow(s, rotation, zoom, e.at, direction, length, width, colour);
  };
  if (arrows & kArrowField) arrow(e.field, kElectronArrowLength, 3, kFieldArrow);
  if (arrows & kArrowForce) arrow(e.force, kElectronArrowLength, 3, kForceArrow);
  // To scale, the velocity is the way the electron goes in kArrowScaleNs.
  const double length = (arrows & kArrowToScale)
                            ? e.speed * kArrowScaleNs * 1e-9 * w.apparatus.scene_units_per_metre
                            : kElectronArrowLength;
  if (arrows & kArrowVelocityParts && e.speed > 0) {
    // A part shorter than a scene unit has nothing to show.
    for (const auto& [direction, size] :
         {std::pair{e.along, e.speed_along}, std::pair{e.across, e.speed_across}}) {
      if (length * size / e.speed >= 1)
        arrow(direction, length * size / e.speed, 2, kVelocityArrow);
    }
  }
  if (arrows & kArrowVelocity) arrow(e.velocity, length, 3, kVelocityArrow);
  const RasterPoint c = ProjectPoint(RotatePoint(e.at, rotation), zoom);
  SetPen(s, kElectron, 1, PenStyle::kSolid);
  s.SetBrushColor(kElectron);
  s.Ellipse(c.X - kElectronRadius, c.Y - kElectronRadius, c.X + kElectronRadius + 1,
            c.Y + kElectronRadius + 1);
  SetPen(s, pen.color, pen.width, pen.style);
  s.SetBrushColor(brush.color);
  s.SetBrushStyle(brush.style);
}

}  // namespace

Rgb FieldTintColour(float deviation) {
  const float size = std::fabs(deviation);
  for (const FieldTint& tint : kFieldTints)
    if (size < tint.below) return tint.colour;
  return kFieldTints[std::size(kFieldTints) - 1].colour;
}

PixelBox ArrowFillLimit(const World& world) {
  constexpr int kMargin = 2;  // the arrow's pen width
  PixelBox box{kFrameSize, kFrameSize, 0, 0};
  for (int i = 1; i <= 7; ++i) {
    const RasterPoint r = ProjectPoint(world.ArrowRot[i], world.state.switches.Zoom);
    box.left = std::min(box.left, r.X - kMargin);
    box.top = std::min(box.top, r.Y - kMargin);
    box.right = std::max(box.right, r.X + kMargin + 1);
    box.bottom = std::max(box.bottom, r.Y + kMargin + 1);
  }
  return box;
}

void DrawScene(World& world, Surface& Offscreen, const ViewControls& controls,
               PaintTarget& PaintBox1) {
  SimState& state = world.state;
  SetViewAngles(state, controls.rot_x_degrees, controls.rot_y_degrees);
  RotateBeam(world, state.view.RotX, state.view.RotY);
  RotateScene(world, state.view.RotX, state.view.RotY, controls.coils);

  Painter painter(Offscreen, state.switches.Zoom);
  DrawBackgroundAndBulb(Offscreen, world.apparatus);
  if (state.switches.CubeVisible) DrawCube(world, Offscreen, painter);
  if (state.inputs.B != 0) {
    DrawArrow(world, Offscreen, painter);
    DrawFieldEndOn(world, Offscreen);
  }
  if (state.switches.AxesVisible) DrawAxes(world, Offscreen, painter, controls);
  // The far coil goes under the gun and the beam, the near coil over them;
  // the order is the same in every view.
  if (controls.coils) DrawCoil(world.Coil1Rot, Offscreen, painter);
  // The marks lie under the beam that meets them.
  if (state.switches.Shown.MarksVisible && world.apparatus.mark_count > 0)
    DrawMarks(world, Offscreen, painter);
  DrawGun(world, Offscreen, painter);
  DrawBeam(world, Offscreen, painter);
  if (controls.coils) DrawCoil(world.Coil2Rot, Offscreen, painter);
  if (state.switches.ElectronShown) DrawElectron(world, Offscreen);

  PaintBox1.ShowFrame(Offscreen.raster());
}

}  // namespace fsr
