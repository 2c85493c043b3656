// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace fsr::ui {

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

QSize FlowLayout::minimumSize() const {
  // The widest item decides: everything else can go on lines of its own.
  QSize size;
  for (const QLayoutItem* item : items_)
    size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QMargins m = contentsMargins();
  const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
  const int gap = spacing() >= 0 ? spacing() : 6;
  int x = area.x(), y = area.y(), line_height = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    QSize size = item->sizeHint();
    // An item wider than the whole line gets the line, and the height it
    // needs there (a caption that wraps).
    if (size.width() > area.width() && area.width() > 0) {
      size.setWidth(std::max(area.width(), item->minimumSize().width()));
      if (item->hasHeightForWidth()) size.setHeight(item->heightForWidth(size.width()));
    }
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += line_height + gap;
      line_height = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + gap;
    line_height = std::max(line_height, size.height());
  }
  return y + line_height - rect.y() + m.bottom();
}

FlowLayout* Flow(std::initializer_list<QWidget*> widgets) {
  auto* flow = new FlowLayout;
  flow->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets)
    flow->addWidget(w);
  return flow;
}

}  // namespace fsr::ui
