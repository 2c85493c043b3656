// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "render/frame.h"

namespace fsr {

// The 600 x 600 surface of the simulation view. It shows the offscreen
// raster through a QImage that wraps the raster's memory, so a finished frame
// is never copied. A paint request from the system draws a new frame first
// (through the handler the window installs); a repaint that our own finished
// frame asked for only shows it.
class TPaintBox : public QWidget, public PaintTarget {
 public:
  explicit TPaintBox(QWidget* parent);

  // Shows `frame` from now on; its memory must outlive the paint box.
  void Attach(const Raster& frame);

  // Called for a paint request from the system: PaintBox1Paint.
  void SetOnPaint(std::function<void()> on_paint) { on_paint_ = std::move(on_paint); }

  void ShowFrame(const Raster& frame) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  std::function<void()> on_paint_;
  bool frame_pending_ = false;  // our own frame waits to be shown
  bool painting_ = false;
};

}  // namespace fsr
