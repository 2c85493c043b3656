// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/measurement_log.h"

namespace fsr {

// The log's rows for Qt's table view: the cells the application layer
// makes of each row (RowCells), kept as the view last saw them. A change of
// the log tells the view only what changed (rows added or removed, the
// cells of the rows that differ), so that an edit costs the rows on the
// screen, not the rows in the log. What is typed into a cell goes to
// `edit`, which hands it to the application model; the cell then shows
// what the model made of it.
class LogTableModel final : public QAbstractTableModel {
 public:
  using Edit = std::function<void(std::size_t row, std::size_t column, const std::string& text)>;
  LogTableModel(const app::Catalogue& texts, Edit edit, QObject* parent = nullptr);

  // What is typed from now on goes nowhere (the window is going: an editor
  // that loses its focus as the window closes still hands its text on).
  void Detach() { edit_ = nullptr; }
  // The log as it stands. `hidden` empties what a test hides.
  void Show(const std::vector<app::Measurement>& rows, const app::UncertaintySetup& uncertainty,
            const std::string& separator, const app::Hidden& hidden);
  // The widest text of each column in pixels of `font` (the view's), from
  // widths measured once for each row as it changes.
  std::vector<int> ContentWidths(const QFont& font);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  struct Row {
    app::Measurement shown;      // the row as its cells show it
    std::vector<QString> cells;  // RowCells
    std::vector<int> widths;     // each cell's text width, or -1 until measured
  };
  Row Made(const app::Measurement& row) const;

  const app::Catalogue& texts_;
  Edit edit_;
  std::vector<QString> titles_;
  std::vector<Row> rows_;
  // What the cells were made with: a change of any remakes every row.
  app::UncertaintySetup uncertainty_;
  std::string separator_;
  app::Hidden hidden_;
  QFont measured_with_;  // the font the widths are in
};

}  // namespace fsr
