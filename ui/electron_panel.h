// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QGroupBox>
#include <functional>
#include <vector>

#include "app/form1_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace fsr {

// The electron in motion beside the measurement log: shown or not, played
// in slow motion or stepped, its arrows and the numbers the model gives.
// The model keeps the clock; a timer tells it how much wall time passed.
class ElectronPanel : public QGroupBox {
 public:
  using Act = std::function<void(const std::function<void(app::Form1Model&)>&)>;
  ElectronPanel(const app::Form1Model& model, Act act, QWidget* parent = nullptr);

  // Shows the model's electron as it stands; starts or stops the timer.
  void Mirror();

  // For tests: the widgets a person works with, and one tick of the timer.
  QCheckBox* shown_box() const { return shown_; }
  QPushButton* play_button() const { return play_; }
  QPushButton* back_button() const { return back_; }
  QPushButton* forward_button() const { return forward_; }
  QComboBox* speed_choice() const { return speed_; }
  QCheckBox* arrow_box(int i) const { return arrows_.at(static_cast<std::size_t>(i)); }
  QLabel* numbers() const { return numbers_; }
  void Tick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect();
  const app::Form1Model& model_;
  Act act_;
  QCheckBox* shown_;
  QPushButton *play_, *back_, *forward_;
  QComboBox* speed_;
  std::vector<QCheckBox*> arrows_;  // in the order of app::kArrowSwitches
  QLabel* numbers_;
  QTimer* timer_;
  QElapsedTimer clock_;
};

}  // namespace fsr
