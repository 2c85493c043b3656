// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/form1_model.h"
#include "app/row_keeper.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace fsr {

class TPaintBox;
class LogWindow;

// The window: a face of the application model. It builds its widgets from
// the design table, tells the model what the user did and mirrors the
// model's state back into the widgets; the behaviour lives in the model.
class TForm1 : public QWidget {
 public:
  // `texts`, the catalogue of the user's language, outlives the window.
  explicit TForm1(QWidget* parent = nullptr, const app::Catalogue& texts = app::German());
  ~TForm1() override;

  const app::Form1Model& model() const { return model_; }
  // Runs `action` on the model (a user's action, or one a program applies as
  // if a user did it), then shows the result in the widgets.
  void Act(const std::function<void(app::Form1Model&)>& action);

  // For tests and benchmarks.
  int trajectory_runs() const { return model_.trajectory_runs(); }
  int frames_drawn() const { return model_.frames_drawn(); }
  const World& world() const { return model_.world(); }
  const Raster& frame() const { return model_.frame(); }

  // The widget of a control, as the class its kind is built as. The widgets
  // carry the design's names as object names.
  QWidget* Widget(app::Id id) const { return widgets_[static_cast<std::size_t>(app::IndexOf(id))]; }
  TPaintBox* PaintBox() const;
  QScrollBar* ScrollBar(app::Id id) const;
  QPushButton* Button(app::Id id) const;
  QCheckBox* CheckBox(app::Id id) const;
  QRadioButton* RadioButton(app::Id id) const;
  QLineEdit* Edit(app::Id id) const;
  QFrame* Panel(app::Id id) const;
  QLabel* Label(app::Id id) const;  // images too
  // The measurement log's window, shown beside this one while the log is open.
  LogWindow* Log = nullptr;

  // Keeps the log's unsaved rows in `folder` (the user's state folder) at
  // every change, so that a crash or a kill loses none; none is kept before
  // (a test's window, a snapshot).
  void KeepRowsIn(const std::string& folder);
  // Offers the rows a window that is gone left there, as the page does:
  // restored, they open the log, which says what did not come back.
  void OfferKeptRows();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  // One control of the design as the model's state has it.
  void MirrorControl(std::size_t index);
  void MirrorLog();
  void SetTabOrder();
  void Forward(QWidget* control);
  void Mirror();
  void AnswerQuestions();
  void PlaceLogBeside();
  void KeepRows();                                 // the rows as they stand now into the keeper
  QString LogText(std::string_view source) const;  // a text of the log in the user's language

  app::Form1Model model_;
  std::vector<QWidget*> widgets_;  // indexed like the design table; [0] is the window
  bool shown_ = false;
  bool high_contrast_shown_ = false;
  bool log_placed_ = false;
  bool asking_ = false;
  bool going_ = false;  // the window is being destroyed
  std::unique_ptr<app::RowKeeper> keeper_ = std::make_unique<app::RowKeeper>();
  std::optional<std::uint64_t> kept_revision_;  // what the keeper was last given
};

}  // namespace fsr
