// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log_table_model.h"

#include <QColor>
#include <algorithm>

#include "ui/widgets.h"

namespace fsr {

namespace {

// Keeps ready-made cell texts beside each measurement and tells Qt's view what changed. Show
// compares the log it is given with the measurements kept, announces removals, changes and
// additions in that order, and has Made build the texts of new or outdated rows. The view then
// reads the kept texts through data(), while ContentWidths stores their pixel widths in the same
// entries. Typed text goes the other way: setData hands it to the callback and leaves the kept
// rows alone, so a cell changes only through a later Show.
bool Editable(std::size_t column) {
  return column == app::kDiameterColumn || column == app::kDiameterUncertaintyColumn;
}

}  // namespace

// The catalogue is held by reference and must outlive the model. The titles are made once and fix
// the column count.
LogTableModel::LogTableModel(const app::Catalogue& texts, Edit edit, QObject* parent)
    : QAbstractTableModel(parent), texts_(texts), edit_(std::move(edit)) {
  for (const std::string& title : app::ColumnTitles(texts_))
    titles_.push_back(QString::fromStdString(title));
}

// Reads the settings from the members, so Show must store them before it calls this. A width of -1
// makes ContentWidths measure the cell.
LogTableModel::Row LogTableModel::Made(const app::Measurement& row) const {
  Row made{row, {}, {}};
  for (const std::string& cell : app::RowCells(row, uncertainty_, separator_, texts_, hidden_))
    made.cells.push_back(QString::fromStdString(cell));
  made.widths.assign(made.cells.size(), -1);
  return made;
}

void LogTableModel::Show(const std::vector<app::Measurement>& rows,
                         const app::UncertaintySetup& uncertainty, const std::string& separator,
                         const app::Hidden& hidden) {
  // Compared before the members take the new values; afterwards no difference would be left to
  // find.
  const bool remake =
      !(uncertainty == uncertainty_) || separator != separator_ || hidden != hidden_;
  uncertainty_ = uncertainty;
  separator_ = separator;
  hidden_ = hidden;
  // A row deleted: the view loses that row (and keeps its place in the
  // others) instead of seeing every later row change.
  if (rows.size() + 1 == rows_.size()) {
    // k stops at the first row that differs; the rest must then equal the kept rows one further
    // on. Kept A B C D, new A C D: k is 1, C D matches from kept row 2, so row 1 goes. If the last
    // row was deleted, k reaches rows.size() and the empty rest matches.
    std::size_t k = 0;
    while (k < rows.size() && rows_[k].shown == rows[k])
      ++k;
    const bool one_gone =
        std::equal(rows.begin() + static_cast<std::ptrdiff_t>(k), rows.end(),
                   rows_.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                   [](const app::Measurement& m, const Row& r) { return r.shown == m; });
    if (one_gone) {
      const int at = static_cast<int>(k);
      beginRemoveRows({}, at, at);
      rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(k));
      endRemoveRows();
    }
  }
  // Any other surplus is cut from the end. From here on rows_ is no longer than rows, so the loop
  // below can index both.
  if (rows_.size() > rows.size()) {
    beginRemoveRows({}, static_cast<int>(rows.size()), static_cast<int>(rows_.size()) - 1);
    rows_.resize(rows.size());
    endRemoveRows();
  }
  // The rows that differ from what the view shows, in one range.
  int first = -1, last = -1;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (!remake && rows_[r].shown == rows[r]) continue;
    rows_[r] = Made(rows[r]);
    // Changes in rows 2 and 5 are announced as 2 to 5, with the unchanged rows between them.
    if (first < 0) first = static_cast<int>(r);
    last = static_cast<int>(r);
  }
  if (first >= 0) emit dataChanged(index(first, 0), index(last, columnCount() - 1));
  if (rows.size() > rows_.size()) {
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows.size()) - 1);
    for (std::size_t r = rows_.size(); r < rows.size(); ++r)
      rows_.push_back(Made(rows[r]));
    endInsertRows();
  }
}

std::vector<int> LogTableModel::ContentWidths(const QFont& font) {
  const bool again = font != measured_with_;
  measured_with_ = font;
  const QFontMetrics metrics(font);
  std::vector<int> widest(titles_.size(), 0);
  for (Row& row : rows_) {
    for (std::size_t c = 0; c < row.cells.size() && c < widest.size(); ++c) {
      // Another font outdates every stored width; otherwise only cells of newly made rows are
      // measured.
      if (again || row.widths[c] < 0) row.widths[c] = metrics.horizontalAdvance(row.cells[c]);
      widest[c] = std::max(widest[c], row.widths[c]);
    }
  }
  return widest;
}

int LogTableModel::rowCount(const QModelIndex& parent) const {
  // A cell has no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LogTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant LogTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  const auto column = static_cast<std::size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return column < row.cells.size() ? row.cells[column] : QString();
    case Qt::TextAlignmentRole:
      // Numbers to the right; the note, the last column, reads from the left.
      return QVariant::fromValue(column + 1 < titles_.size() ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // A row whose e/m is not that of a circle is marked.
      if (!row.shown.circle()) return ui::ToQColor(app::kMarkedRowText);
      return {};
    default:
      return {};
  }
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < columnCount())
    return titles_[static_cast<std::size_t>(section)];
  // Row headers get Qt's default, the row number counted from 1.
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags LogTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return Editable(static_cast<std::size_t>(index.column())) ? shown | Qt::ItemIsEditable : shown;
}

bool LogTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The callback is empty after Detach, and calling it then would throw.
  if (role != Qt::EditRole || !edit_ || !index.isValid() || index.row() >= rowCount() ||
      !Editable(static_cast<std::size_t>(index.column())))
    return false;
  edit_(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()),
        value.toString().toStdString());
  // True means only that the text was handed on, not that the log accepted it.
  return true;
}

}  // namespace fsr
