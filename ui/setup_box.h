// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1_model.h"
#include "app/settings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace fsr {

// The experiment's set-up beside the measurement log, built from the rows
// of the settings table: a switch is a check box, a choice of words a list,
// a number a spin box, each on its line and in the table's order; the tube
// a list of the presets with the fields of a tube of one's own beneath it.
// Each change goes to the model at once through `act`; Mirror() shows the
// model's values and which settings it lets a user change now.
class SetupBox : public QGroupBox {
 public:
  using Act = std::function<void(const std::function<void(app::Form1Model&)>&)>;
  // `last` stands at the end of the last line (the log's "Bahn als CSV").
  SetupBox(const app::Form1Model& model, Act act, QWidget* last);

  void Mirror();

  // For tests and the log: the control of a setting by its name, the remark
  // beneath its line, and the parts of a tube of one's own.
  QWidget* control(std::string_view name) const;
  template <class Widget>
  Widget* control_as(std::string_view name) const {
    return qobject_cast<Widget*>(control(name));
  }
  QLabel* note(std::string_view name) const;
  QWidget* own_tube_box() const { return own_box_; }
  QLineEdit* own_tube_field(int part) const {
    return own_fields_.at(static_cast<std::size_t>(part));
  }
  QPushButton* own_tube_apply() const { return own_apply_; }
  QLabel* own_tube_message() const { return own_message_; }

 private:
  struct Row {
    const app::Setting* setting;
    QWidget* control;
    QLabel* note;  // none where the row has no remarks
  };
  QWidget* Build(const app::Setting& setting);
  QWidget* BuildOwnTube();
  void Connect(const Row& row);
  void MirrorOwnTube();

  const app::Form1Model& model_;
  Act act_;
  std::vector<Row> rows_;
  QWidget* own_box_ = nullptr;
  std::array<QLineEdit*, std::size(kTubeParts)> own_fields_{};
  QPushButton* own_apply_ = nullptr;
  QLabel* own_message_ = nullptr;
  std::string own_word_shown_;  // the tube whose numbers the fields show
};

}  // namespace fsr
