// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log_window.h"

#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/file_writer.h"
#include "app/log_place.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "ui/electron_panel.h"
#include "ui/flow_layout.h"
#include "ui/log_chart.h"
#include "ui/setup_box.h"
#include "ui/widgets.h"

namespace fsr {

using ui::Q;

namespace {

// The log's editable columns as Qt counts columns: the diameter and its
// own uncertainty.
constexpr int kDiameterSection = static_cast<int>(app::kDiameterColumn);
constexpr int kUncertaintySection = static_cast<int>(app::kDiameterUncertaintyColumn);

// The diameter's editor takes no more than a diameter needs.
class DiameterEditor final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setMaxLength(app::kLongestDiameterText);
    return editor;
  }
};

}  // namespace

QString LogWindow::T(std::string_view source) const {
  return Q(model_.texts().Translate("Log", source));
}

QString LogWindow::S(std::string_view source) const {
  return Q(model_.texts().Translate("Setup", source));
}

LogWindow::LogWindow(const app::Form1Model& model, Act act, QWidget* parent)
    // A dialog's window stays above the window it belongs to: a click on
    // the picture does not hide the log behind it.
    : QWidget(parent, Qt::Dialog), model_(model), act_(std::move(act)) {
  setObjectName(QStringLiteral("LogWindow"));
  setWindowTitle(T(app::log_text::kTitle));
  namespace t = app::log_text;

  take_ = ui::PushButton(T(t::kTake));
  measure_ = ui::PushButton(T(t::kMeasure));
  delete_ = ui::PushButton(T(t::kDelete));
  save_csv_ = ui::PushButton(T(t::kSaveCsv));
  copy_ = ui::PushButton(T(t::kCopy));
  save_plot_ = ui::PushButton(T(t::kSavePlot));
  close_ = ui::PushButton(T(t::kClose));

  BuildTable();

  message_ = new QLabel;
  message_->setWordWrap(true);
  message_->setObjectName(QStringLiteral("message"));
  evaluation_ = new QLabel;
  evaluation_->setWordWrap(true);
  evaluation_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  chart_ = new LogChart(T(t::kPoints), T(t::kFitLine));

  save_path_ = ui::PushButton(S(app::setup_text::kSavePath));
  setup_ = new SetupBox(model_, act_, save_path_);

  auto* top = ui::Flow({take_, measure_, delete_});
  auto* bottom = ui::Flow({save_csv_, copy_, save_plot_, close_});
  evaluation_title_ = new QLabel(QStringLiteral("<b>%1</b>").arg(T(t::kEvaluation)));
  // All of it in a scrolling area: with the set-up, the electron and the
  // plot it is taller than a laptop's screen of 768 pixels, and the window
  // may be shorter than what it holds.
  auto* content = new QWidget;
  scroll_ = new QScrollArea;
  QScrollArea* scroll = scroll_;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(setup_);
  electron_ = new ElectronPanel(model_, act_);
  layout->addWidget(electron_);
  layout->addLayout(top);
  layout->addWidget(table_, 2);
  layout->addWidget(message_);
  layout->addWidget(evaluation_title_);
  layout->addWidget(evaluation_);
  layout->addWidget(chart_, 3);
  layout->addLayout(bottom);
  scroll->setWidget(content);
  resize(app::kWideLog, 760);

  Connect();
  Mirror();
}

void LogWindow::BuildTable() {
  table_ = new QTableWidget(0, static_cast<int>(app::ColumnTitles().size()));
  QStringList titles;
  for (const std::string& title : app::ColumnTitles(model_.texts()))
    titles << Q(title);
  table_->setHorizontalHeaderLabels(titles);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // Tab goes on to the next control; the arrow keys move within the table.
  table_->setTabKeyNavigation(false);

  table_->setItemDelegateForColumn(kDiameterSection, new DiameterEditor(table_));
  table_->setItemDelegateForColumn(kUncertaintySection, new DiameterEditor(table_));
}

void LogWindow::Connect() {
  // A new row waits for its diameter: the keyboard goes to its cell, so
  // that what is typed next lands there and Enter keeps it.
  connect(take_, &QPushButton::clicked, this, [this] {
    act_([](auto& m) { m.TakeMeasurement(); });
    EditDiameter(table_->rowCount() - 1);
  });
  connect(measure_, &QPushButton::clicked, this,
          [this] { act_([](auto& m) { m.MeasureDiameter(); }); });
  connect(delete_, &QPushButton::clicked, this, &LogWindow::DeleteSelectedRow);
  connect(save_csv_, &QPushButton::clicked, this, &LogWindow::SaveCsv);
  connect(copy_, &QPushButton::clicked, this, &LogWindow::Copy);
  connect(save_plot_, &QPushButton::clicked, this, &LogWindow::SavePlot);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  connect(save_path_, &QPushButton::clicked, this, &LogWindow::SavePath);
  connect(table_, &QTableWidget::itemChanged, this, &LogWindow::DiameterEdited);
  // The Delete key on the table (not in a cell being edited) deletes the row.
  auto* del = new QShortcut(QKeySequence::Delete, table_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(del, &QShortcut::activated, this, &LogWindow::DeleteSelectedRow);
}

void LogWindow::Mirror() {
  setup_->Mirror();
  electron_->Mirror();
  const bool can_measure = model_.CanMeasureDiameter();
  // What a test hides is not there: its button, its columns, the
  // evaluation and the plot; a screen reader finds none of them.
  const app::Hidden& hidden = model_.hidden();
  if (!hidden_shown_ || *hidden_shown_ != hidden) {
    hidden_shown_ = hidden;
    measure_->setVisible(!hidden.measure);
    evaluation_title_->setVisible(!hidden.evaluation);
    evaluation_->setVisible(!hidden.evaluation);
    chart_->setVisible(!hidden.evaluation);
    save_plot_->setVisible(!hidden.evaluation);
    const std::vector<bool> shown_columns = app::ShownColumns(hidden);
    for (std::size_t c = 0; c < shown_columns.size(); ++c)
      table_->setColumnHidden(static_cast<int>(c), !shown_columns[c]);
    shown_once_ = false;  // the cells and the evaluation too
  }
  measure_->setEnabled(can_measure);
  measure_->setToolTip(can_measure ? QString() : T(app::log_text::kMeasureUnavailable));
  const auto& rows = model_.log().rows();
  const app::UncertaintySetup& uncertainty = model_.log().uncertainty();
  // A slider moved in the main window changes nothing here but the button.
  if (shown_once_ && rows == shown_ && uncertainty == uncertainty_shown_) return;
  shown_once_ = true;
  shown_ = rows;
  uncertainty_shown_ = uncertainty;
  mirroring_ = true;
  // What the log last said (saved, copied) belongs to the rows as they were.
  Report(QString(), false);
  const QSignalBlocker quiet(table_);
  const std::string& separator = model_.decimal_separator();
  const int selected = table_->currentRow();
  table_->setRowCount(static_cast<int>(rows.size()));
  QString refused;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string> cells =
        app::RowCells(rows[r], uncertainty, separator, model_.texts(), hidden);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      auto* item = table_->item(static_cast<int>(r), static_cast<int>(c));
      if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
      }
      item->setText(Q(cells[c]));
      const bool editable = c == app::kDiameterColumn || c == app::kDiameterUncertaintyColumn;
      item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                              : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      item->setTextAlignment(c + 1 < cells.size() ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
      // A row whose e/m is not that of a circle is marked.
      item->setForeground(rows[r].circle() ? palette().color(QPalette::Text)
                                           : ui::ToQColor(app::kMarkedRowText));
    }
    if (!rows[r].message.empty()) {
      refused = Q(app::RowMessage(r, rows[r].message, model_.texts()));
    }
  }
  if (selected >= 0 && selected < table_->rowCount()) table_->selectRow(selected);
  if (!refused.isEmpty()) Report(refused, true);

  const bool full = model_.log().full();
  take_->setEnabled(!full);
  take_->setToolTip(full ? Q(app::LogFullText(model_.texts())) : QString());
  delete_->setEnabled(!rows.empty());
  save_csv_->setEnabled(!rows.empty());
  copy_->setEnabled(!rows.empty());

  QStringList lines;
  if (!hidden.evaluation) {
    for (const std::string& line : app::EvaluationLines(rows, model_.world().apparatus,
                                                        uncertainty, separator, model_.texts()))
      lines << Q(line);
    chart_->Show(app::PlotOf(rows, uncertainty, separator, model_.texts()));
  }
  evaluation_->setText(lines.join(QLatin1Char('\n')));
  mirroring_ = false;
}

void LogWindow::DiameterEdited(QTableWidgetItem* item) {
  const bool uncertainty = item->column() == kUncertaintySection;
  if (mirroring_ || (item->column() != kDiameterSection && !uncertainty)) return;
  const std::size_t row = static_cast<std::size_t>(item->row());
  const std::string text = item->text().toStdString();
  if (row >= model_.log().rows().size()) return;
  const app::Measurement edited = model_.log().rows()[row];
  // The table is still closing its editor: the model hears of it once the
  // table is done, then the table shows what the model made of it. An edit
  // that loses its editor to a deletion (Delete, the delete button) arrives
  // after the row has gone or moved; it is dropped, never given to another row.
  QMetaObject::invokeMethod(
      this,
      [this, row, text, edited, uncertainty] {
        const auto& rows = model_.log().rows();
        if (row >= rows.size() || !(rows[row] == edited)) return;
        message_->clear();
        shown_once_ = false;  // the cell shows what was typed until the table is rewritten
        act_([&](auto& m) {
          if (uncertainty)
            m.SetDiameterUncertainty(row, text);
          else
            m.SetDiameter(row, text);
        });
      },
      Qt::QueuedConnection);
}

void LogWindow::EditDiameter(int row) {
  if (row < 0 || row >= table_->rowCount()) return;
  QTableWidgetItem* item = table_->item(row, kDiameterSection);
  table_->setCurrentItem(item);
  table_->scrollToItem(item);
  scroll_->ensureWidgetVisible(table_);
  table_->setFocus();
  table_->editItem(item);
}

void LogWindow::DeleteSelectedRow() {
  const int row = table_->currentRow();
  if (row < 0) return;
  act_([&](auto& m) { m.DeleteMeasurement(static_cast<std::size_t>(row)); });
}

QString LogWindow::AskPath(const QString& suggested, const QString& filter,
                           const QString& extension) {
  if (!test_folder_.isEmpty()) return QDir(test_folder_).filePath(suggested);
  // The dialog adds the extension to a name typed without one before it
  // asks whether to replace a file of that name.
  QFileDialog dialog(this, QString(), QDir::home().filePath(suggested), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QString::fromStdString(
      app::WithExtension(dialog.selectedFiles().front().toStdString(),
                         (QStringLiteral(".") + extension).toStdString()));
}

void LogWindow::Report(const QString& text, bool failure) {
  message_->setText(text);
  message_->setStyleSheet(
      failure ? QStringLiteral("color: %1").arg(ui::ToQColor(app::kFailureText).name())
              : QString());
}

void LogWindow::SaveCsv() {
  const QString path =
      AskPath(T(app::log_text::kCsvFileName), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return;
  const std::string csv =
      app::TableCsv(model_.log().rows(), model_.world().apparatus, model_.log().uncertainty(),
                    model_.decimal_separator(), model_.texts(), model_.hidden());
  if (const auto failure = app::SaveFile(path.toStdString(), csv, model_.texts())) {
    Report(Q(*failure), true);
    return;
  }
  act_([](auto& m) { m.LogSaved(); });
  Report(T(app::log_text::kSaved) + QDir::toNativeSeparators(path), false);
}

void LogWindow::Copy() {
  QGuiApplication::clipboard()->setText(Q(app::TableTabSeparated(
      model_.log().rows(), model_.world().apparatus, model_.log().uncertainty(),
      model_.decimal_separator(), model_.texts(), model_.hidden())));
  Report(T(app::log_text::kCopied), false);
}

void LogWindow::SavePlot() {
  const QString path = AskPath(T(app::log_text::kPlotFileName), QStringLiteral("PNG (*.png)"),
                               QStringLiteral("png"));
  if (path.isEmpty()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  chart_->Picture(kPrintWidth).save(&buffer, "PNG");
  if (const auto failure = app::SaveFile(path.toStdString(), png.toStdString(), model_.texts())) {
    Report(Q(*failure), true);
    return;
  }
  Report(T(app::log_text::kSaved) + QDir::toNativeSeparators(path), false);
}

void LogWindow::SavePath() {
  const QString path = AskPath(S(app::setup_text::kPathFileName), QStringLiteral("CSV (*.csv)"),
                               QStringLiteral("csv"));
  if (path.isEmpty()) return;
  if (const auto failure =
          app::SaveFile(path.toStdString(), model_.experiment().PathTable(), model_.texts())) {
    Report(Q(*failure), true);
    return;
  }
  Report(T(app::log_text::kSaved) + QDir::toNativeSeparators(path), false);
}

void LogWindow::closeEvent(QCloseEvent* event) {
  act_([](auto& m) { m.CloseLog(); });
  event->accept();
}

void LogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace fsr
