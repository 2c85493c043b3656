// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/form1_model.h"

namespace fsr {
class ElectronPanel;
class LogChart;
class LogTableModel;
class SetupBox;
}  // namespace fsr
class QLabel;
class QScrollArea;
class QPushButton;
class QTableView;

namespace fsr {

// The measurement log on the desktop: a window of its own beside the main
// window, not modal, so the simulation stays usable. It shows the model's
// rows, evaluation and plot and hands every change to the model through
// `act`, which runs it and then mirrors the main window and this one. Above
// the table, the experiment's set-up: the tube, its marks, the field, the
// stepping, the earth's field, and the path as a table.
class LogWindow : public QWidget {
 public:
  using Act = std::function<void(const std::function<void(app::Form1Model&)>&)>;
  LogWindow(const app::Form1Model& model, Act act, QWidget* parent = nullptr);
  ~LogWindow() override;

  // Shows the model's log as it stands.
  void Mirror();
  // Asks where and writes the table as CSV ("CSV speichern"); the log says
  // where it went or why not.
  void SaveCsv();
  // Says `text` beneath the table, as a failure in its colour, until the
  // rows change.
  void Say(const QString& text, bool failure) { Report(text, failure); }

  // For tests: the widgets a person works with.
  QPushButton* take_button() const { return take_; }
  QPushButton* measure_button() const { return measure_; }
  QPushButton* delete_button() const { return delete_; }
  QPushButton* save_csv_button() const { return save_csv_; }
  QPushButton* copy_button() const { return copy_; }
  QPushButton* save_plot_button() const { return save_plot_; }
  QTableView* table() const { return table_; }
  QLabel* message() const { return message_; }
  QLabel* evaluation() const { return evaluation_; }
  LogChart* chart() const { return chart_; }
  SetupBox* setup_box() const { return setup_; }
  QPushButton* save_path_button() const { return save_path_; }
  ElectronPanel* electron_panel() const { return electron_; }

  // Where the files go; tests set it to skip the file dialog.
  void SetSaveFolderForTests(const QString& folder) { test_folder_ = folder; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildTable();
  void Connect();  // the buttons' and the table's signals to their actions
  // What was typed into a row's diameter (or its own uncertainty), to the
  // application model.
  void DiameterEdited(std::size_t row, std::size_t column, const std::string& text);
  // The columns as wide as their widest text, measured where rows changed.
  void FitColumns();
  void DeleteSelectedRow();
  // The diameter's cell of `row` in view, focused and open for typing.
  void EditDiameter(int row);
  void Copy();
  void SavePlot();
  // "Diagramm speichern" writes the plot at least this many pixels wide,
  // for a worksheet or a projector.
  static constexpr int kPrintWidth = 1600;
  void SavePath();
  QString AskPath(const QString& suggested, const QString& filter, const QString& extension);
  void Report(const QString& text, bool failure);
  QString T(std::string_view source) const;  // a text of the log in the user's language
  QString S(std::string_view source) const;  // a text of the set-up in the user's language

  const app::Form1Model& model_;
  Act act_;
  QPushButton *take_, *measure_, *delete_, *save_csv_, *copy_, *save_plot_, *close_;
  SetupBox* setup_;
  QPushButton* save_path_;
  ElectronPanel* electron_;
  QScrollArea* scroll_;
  QTableView* table_;
  LogTableModel* rows_model_;
  std::vector<int> column_widths_;  // as last set
  QLabel* message_;
  QLabel* evaluation_title_;
  // What a test hid when the log last showed it: the parts are shown or
  // hidden where that changes.
  std::optional<app::Hidden> hidden_shown_;
  QLabel* evaluation_;
  LogChart* chart_;
  QString test_folder_;
  std::vector<app::Measurement> shown_;      // the rows the table and plot show
  app::UncertaintySetup uncertainty_shown_;  // and the uncertainties they show them with
  bool shown_once_ = false;
};

}  // namespace fsr
