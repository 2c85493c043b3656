// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace fsr::ui {

namespace {

constexpr int kWidth = 2;  // pixels of each colour

// The ring itself: a frame of two colours, transparent inside and to the
// mouse.
class Ring final : public QWidget {
 public:
  explicit Ring(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt fills no background, so the control shows through wherever paintEvent draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    // The ring must not take the focus it follows.
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("FocusRing"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect outer = rect();
    p.fillRect(outer.x(), outer.y(), outer.width(), kWidth, Qt::white);
    // QRect::bottom() is the last row inside: for a height of 20 from 0 it is 19, so the bar
    // starts at 18 and covers 18 and 19.
    p.fillRect(outer.x(), outer.bottom() - kWidth + 1, outer.width(), kWidth, Qt::white);
    p.fillRect(outer.x(), outer.y(), kWidth, outer.height(), Qt::white);
    p.fillRect(outer.right() - kWidth + 1, outer.y(), kWidth, outer.height(), Qt::white);
    const QRect inner = outer.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    p.fillRect(inner.x(), inner.y(), inner.width(), kWidth, Qt::black);
    p.fillRect(inner.x(), inner.bottom() - kWidth + 1, inner.width(), kWidth, Qt::black);
    p.fillRect(inner.x(), inner.y(), kWidth, inner.height(), Qt::black);
    p.fillRect(inner.right() - kWidth + 1, inner.y(), kWidth, inner.height(), Qt::black);
  }
};

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
  // The signal reports only changes; a control focused before this object existed is picked up
  // here.
  Follow(QApplication::focusWidget());
}

void FocusRing::Follow(QWidget* now) {
  // focused_ is a QPointer and reads as null once its control is destroyed.
  if (focused_) focused_->removeEventFilter(this);
  focused_ = now;
  // A window itself, or a control without a parent to draw in, gets none.
  if (!now || now->isWindow() || !now->parentWidget()) {
    if (ring_) ring_->hide();
    return;
  }
  // The ring is a sibling of the control, so focus under another parent needs a new one. If the
  // old parent took the ring with it, ring_ is null and the delete does nothing.
  if (!ring_ || ring_->parentWidget() != now->parentWidget()) {
    delete ring_;
    ring_ = new Ring(now->parentWidget());
  }
  now->installEventFilter(this);
  Place();
}

// The ring reaches 4 pixels past the control on each side: one at (10, 10) of 100 by 20 gets a
// ring at (6, 6) of 108 by 28.
void FocusRing::Place() {
  if (!focused_ || !ring_) return;
  if (!focused_->isVisible()) {
    ring_->hide();
    return;
  }
  // Around the control, in its parent's coordinates.
  ring_->setGeometry(
      focused_->geometry().adjusted(-2 * kWidth, -2 * kWidth, 2 * kWidth, 2 * kWidth));
  ring_->show();
  // Siblings created or raised later would otherwise cover it.
  ring_->raise();
  ring_->update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == focused_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        Place();
        break;
      default:
        break;
    }
  }
  // The filter only watches; the control still receives the event.
  return QObject::eventFilter(watched, event);
}

}  // namespace fsr::ui
