// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log_window.h"

#include <QApplication>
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
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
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
#include "ui/log_table_model.h"
#include "ui/setup_box.h"
#include "ui/widgets.h"

namespace fsr {

using ui::Q;

namespace {

// The log's editable columns as Qt counts columns: the diameter and its
// own uncertainty.
constexpr int kDiameterSection = static_cast<int>(app::kDiameterColumn);
constexpr int kUncertaintySection = static_cast<int>(app::kDiameterUncertaintyColumn);

// The diameter's editor takes no more than a diameter needs. The one open
// is known, so that the view can close it unsaved.
class DiameterEditor final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setMaxLength(app::kLongestDiameterText);
    open_ = editor;
    return editor;
  }
  QWidget* open() const { return open_; }

 private:
  mutable QPointer<QWidget> open_;
};

// The log's table view. A row that goes while its cell is being edited
// (deleted in the model) takes its editor with it unsaved: the text typed
// belongs to no row any more.
class LogTableView final : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override {
    const QModelIndex edited = currentIndex();
    if (state() == EditingState && edited.row() >= start && edited.row() <= end) {
      const auto* delegate = dynamic_cast<const DiameterEditor*>(itemDelegateForIndex(edited));
      if (QWidget* editor = delegate ? delegate->open() : nullptr)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QTableView::rowsAboutToBeRemoved(parent, start, end);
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

LogWindow::~LogWindow() {
  rows_model_->Detach();
}

void LogWindow::BuildTable() {
  rows_model_ = new LogTableModel(
      model_.texts(),
      [this](std::size_t row, std::size_t column, const std::string& text) {
        DiameterEdited(row, column, text);
      },
      this);
  table_ = new LogTableView;
  table_->setModel(rows_model_);
  // The columns take their width from their texts, measured once for each
  // row as it changes (a header that sized itself to its contents would
  // read every row of the log at every change).
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // Tab goes on to the next control; the arrow keys move within the table.
  table_->setTabKeyNavigation(false);

  table_->setItemDelegateForColumn(kDiameterSection, new DiameterEditor(table_));
  table_->setItemDelegateForColumn(kUncertaintySection, new DiameterEditor(table_));
}

void LogWindow::FitColumns() {
  const std::vector<int> texts = rows_model_->ContentWidths(table_->font());
  // A cell's text has the style's margin on either side, as the delegate
  // draws it.
  const int margin =
      2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
  QHeaderView* header = table_->horizontalHeader();
  std::vector<int> widths(texts.size());
  for (std::size_t c = 0; c < texts.size(); ++c) {
    const int column = static_cast<int>(c);
    widths[c] = std::max(texts[c] + margin, header->sectionSizeHint(column));
  }
  if (widths == column_widths_) return;
  column_widths_ = widths;
  for (std::size_t c = 0; c + 1 < widths.size(); ++c)
    header->resizeSection(static_cast<int>(c), widths[c]);
  // The last column stretches to the table's edge.
  header->resizeSection(static_cast<int>(widths.size()) - 1, widths.back());
}

void LogWindow::Connect() {
  // A new row waits for its diameter: the keyboard goes to its cell, so
  // that what is typed next lands there and Enter keeps it.
  connect(take_, &QPushButton::clicked, this, [this] {
    act_([](auto& m) { m.TakeMeasurement(); });
    EditDiameter(rows_model_->rowCount() - 1);
  });
  connect(measure_, &QPushButton::clicked, this,
          [this] { act_([](auto& m) { m.MeasureDiameter(); }); });
  connect(delete_, &QPushButton::clicked, this, &LogWindow::DeleteSelectedRow);
  connect(save_csv_, &QPushButton::clicked, this, &LogWindow::SaveCsv);
  connect(copy_, &QPushButton::clicked, this, &LogWindow::Copy);
  connect(save_plot_, &QPushButton::clicked, this, &LogWindow::SavePlot);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  connect(save_path_, &QPushButton::clicked, this, &LogWindow::SavePath);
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
  // What the log last said (saved, copied) belongs to the rows as they were.
  Report(QString(), false);
  rows_model_->Show(rows, uncertainty, model_.decimal_separator(), hidden);
  FitColumns();
  // A refusal says which row it is of (the last, where several were).
  for (std::size_t r = rows.size(); r-- > 0;) {
    if (!rows[r].message.empty()) {
      Report(Q(app::RowMessage(r, rows[r].message, model_.texts())), true);
      break;
    }
  }

  const bool full = model_.log().full();
  take_->setEnabled(!full);
  take_->setToolTip(full ? Q(app::LogFullText(model_.texts())) : QString());
  delete_->setEnabled(!rows.empty());
  save_csv_->setEnabled(!rows.empty());
  copy_->setEnabled(!rows.empty());

  QStringList lines;
  const std::string& separator = model_.decimal_separator();
  if (!hidden.evaluation) {
    for (const std::string& line : app::EvaluationLines(rows, model_.world().apparatus, uncertainty,
                                                        separator, model_.texts()))
      lines << Q(line);
    chart_->Show(app::PlotOf(rows, uncertainty, separator, model_.texts()));
  }
  evaluation_->setText(lines.join(QLatin1Char('\n')));
}

void LogWindow::DiameterEdited(std::size_t row, std::size_t column, const std::string& text) {
  if (row >= model_.log().rows().size()) return;
  // Mirrored even where the row stays as it was: a refusal typed again is
  // said again.
  message_->clear();
  shown_once_ = false;
  act_([&](auto& m) {
    if (column == app::kDiameterUncertaintyColumn)
      m.SetDiameterUncertainty(row, text);
    else
      m.SetDiameter(row, text);
  });
}

void LogWindow::EditDiameter(int row) {
  if (row < 0 || row >= rows_model_->rowCount()) return;
  const QModelIndex cell = rows_model_->index(row, kDiameterSection);
  table_->setCurrentIndex(cell);
  table_->scrollTo(cell);
  scroll_->ensureWidgetVisible(table_);
  table_->setFocus();
  table_->edit(cell);
}

void LogWindow::DeleteSelectedRow() {
  const int row = table_->currentIndex().row();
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
