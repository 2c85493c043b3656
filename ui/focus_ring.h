// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace fsr::ui {

// The ring around the control that has the keyboard, in every window of the
// program: black inside and white outside, 2 pixels each, so that one of the
// two stands out on any ground (the style's own focus line is a faint pixel,
// and the designed sliders show none). The browser edition draws the same.
class FocusRing final : public QObject {
 public:
  // Follows the application's focus until it is destroyed.
  explicit FocusRing(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* now);
  void Place();

  QPointer<QWidget> focused_;
  QPointer<QWidget> ring_;
};

}  // namespace fsr::ui
