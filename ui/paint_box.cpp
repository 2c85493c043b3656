// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/paint_box.h"

#include <QPainter>

namespace fsr {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // Every pixel is ours: nothing needs to be cleared underneath.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Attach(const Raster& frame) {
  image_ = QImage(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
                  static_cast<qsizetype>(frame.bytes_per_line()), QImage::Format_RGB32);
}

void TPaintBox::ShowFrame(const Raster&) {
  if (painting_) return;  // the paint event in progress shows it
  frame_pending_ = true;
  update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  painting_ = true;
  if (!frame_pending_ && on_paint_) on_paint_();
  frame_pending_ = false;
  painting_ = false;
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace fsr
