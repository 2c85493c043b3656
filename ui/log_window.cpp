#include "ui/log_window.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/file_writer.h"
#include "app/log_place.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "ui/electron_panel.h"
#include "ui/flow_layout.h"
#include "ui/widgets.h"

namespace fsr {

using ui::Q;

namespace {

// The log's editable column as Qt counts columns.
constexpr int kDiameterSection = static_cast<int>(app::kDiameterColumn);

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

// A caption beside a check box that ticks it when clicked, as the box's own
// caption would; unlike that, it wraps where the log is narrow.
class TickingLabel final : public QLabel {
 public:
  TickingLabel(const QString& text, QCheckBox* box) : QLabel(text), box_(box) {
    setWordWrap(true);
    setBuddy(box);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && box_->isEnabled()) box_->click();
    QLabel::mouseReleaseEvent(event);
  }

 private:
  QCheckBox* box_;
};

// The box with its wrapping caption, as one item of a flow.
QWidget* WithWrappingCaption(QCheckBox* box, const QString& caption) {
  box->setAccessibleName(caption);
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(box, 0, Qt::AlignTop);
  line->addWidget(new TickingLabel(caption, box), 1);
  return row;
}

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

  message_ = new QLabel;
  message_->setWordWrap(true);
  message_->setObjectName(QStringLiteral("message"));
  evaluation_ = new QLabel;
  evaluation_->setWordWrap(true);
  evaluation_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  points_ = new QScatterSeries;
  points_->setName(T(t::kPoints));
  points_->setMarkerSize(9);
  line_ = new QLineSeries;
  line_->setName(T(t::kFitLine));
  auto* chart = new QChart;
  chart->addSeries(points_);
  chart->addSeries(line_);
  x_axis_ = new QValueAxis;
  y_axis_ = new QValueAxis;
  chart->addAxis(x_axis_, Qt::AlignBottom);
  chart->addAxis(y_axis_, Qt::AlignLeft);
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(points_), static_cast<QAbstractSeries*>(line_)}) {
    series->attachAxis(x_axis_);
    series->attachAxis(y_axis_);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart_ = new QChartView(chart);
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumSize(300, 260);

  // The set-up: each choice goes to the model at once.
  namespace s = app::setup_text;
  const auto combo = [](const std::vector<std::string>& captions) {
    auto* box = new QComboBox;
    for (const std::string& caption : captions)
      box->addItem(Q(caption));
    // As wide as its longest caption where the log has the room; narrower,
    // it shortens the shown caption and the list keeps the whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumContentsLength(10);
    return box;
  };
  tube_ = combo(app::TubeChoices(model_.texts(), model_.decimal_separator()));
  field_ = combo(app::FieldCaptions(model_.texts()));
  stepping_ = combo(app::SteppingCaptions(model_.texts()));
  marks_ = new QCheckBox(S(s::kMarks));
  earth_ = new QCheckBox(Q(app::EarthCaption(model_.texts())));
  tint_ = new QCheckBox;
  heading_ = new QSpinBox;
  heading_->setRange(0, app::kLargestHeading);
  heading_->setWrapping(true);
  heading_->setSuffix(QStringLiteral("°"));
  save_path_ = ui::PushButton(S(s::kSavePath));
  auto* setup = new QGroupBox(S(s::kTitle));
  const auto label = [](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
  };
  // A label and its control, kept together on one line of a flow.
  const auto pair = [&label](const QString& text, QWidget* control) {
    auto* both = new QWidget;
    // A list's caption above it: the list gets the line's whole width.
    QBoxLayout* row = qobject_cast<QComboBox*>(control)
                          ? static_cast<QBoxLayout*>(new QVBoxLayout(both))
                          : new QHBoxLayout(both);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = label(text, control);
    caption->setWordWrap(true);
    row->addWidget(caption);
    row->addWidget(control, 1);
    return both;
  };
  const auto flow = [](std::initializer_list<QWidget*> widgets) {
    auto* f = new ui::FlowLayout;
    f->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
      f->addWidget(w);
    return f;
  };
  own_box_ = new QWidget;
  auto* own = new QVBoxLayout(own_box_);
  own->setContentsMargins(0, 0, 0, 0);
  auto* own_flow = flow({});
  const std::vector<std::string> parts = app::TubePartCaptions(model_.texts());
  for (std::size_t i = 0; i < own_fields_.size(); ++i) {
    own_fields_[i] = new QLineEdit;
    own_fields_[i]->setMaxLength(12);
    own_fields_[i]->setFixedWidth(80);
    own_flow->addWidget(pair(Q(parts[i]), own_fields_[i]));
  }
  own_apply_ = ui::PushButton(S(s::kApplyOwnTube));
  own_flow->addWidget(own_apply_);
  own->addLayout(own_flow);
  own_message_ = new QLabel;
  own_message_->setWordWrap(true);
  own_message_->setStyleSheet(QStringLiteral("color: #a00000"));
  own->addWidget(own_message_);
  stepping_note_ = new QLabel;
  stepping_note_->setWordWrap(true);

  // Rows that wrap where the log is narrow (beside a laptop's window).
  auto* lines = new QVBoxLayout(setup);
  lines->addLayout(flow({pair(S(s::kTube), tube_), marks_}));
  lines->addWidget(own_box_);
  lines->addLayout(flow({pair(S(s::kField), field_), pair(S(s::kStepping), stepping_)}));
  lines->addWidget(stepping_note_);
  lines->addWidget(WithWrappingCaption(tint_, Q(app::FieldTintCaption(model_.texts()))));
  lines->addLayout(flow({earth_, pair(S(s::kHeading), heading_), save_path_}));
  // The keyboard goes through the set-up as it reads, the own tube's fields
  // right after the tube.
  QWidget* order[] = {tube_,      own_fields_[0], own_fields_[1], own_fields_[2], own_fields_[3],
                      own_apply_, marks_,         field_,         stepping_,      tint_,
                      earth_,     heading_,       save_path_};
  for (std::size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);

  auto* top = flow({take_, measure_, delete_});
  auto* bottom = flow({save_csv_, copy_, save_plot_, close_});
  auto* evaluation_title = new QLabel(QStringLiteral("<b>%1</b>").arg(T(t::kEvaluation)));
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
  layout->addWidget(setup);
  electron_ = new ElectronPanel(model_, act_);
  layout->addWidget(electron_);
  layout->addLayout(top);
  layout->addWidget(table_, 2);
  layout->addWidget(message_);
  layout->addWidget(evaluation_title);
  layout->addWidget(evaluation_);
  layout->addWidget(chart_, 3);
  layout->addLayout(bottom);
  scroll->setWidget(content);
  resize(app::kWideLog, 760);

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
  connect(tube_, &QComboBox::currentIndexChanged, this,
          [this](int i) { act_([i](auto& m) { m.ChooseTube(i); }); });
  // The four numbers go to the model together, by the button or Enter.
  const auto apply_own_tube = [this] {
    std::vector<std::string> typed;
    for (QLineEdit* field : own_fields_)
      typed.push_back(field->text().toStdString());
    act_([typed](auto& m) { m.SetOwnTube(typed); });
  };
  connect(own_apply_, &QPushButton::clicked, this, apply_own_tube);
  for (QLineEdit* field : own_fields_)
    connect(field, &QLineEdit::returnPressed, this, apply_own_tube);
  connect(marks_, &QCheckBox::toggled, this,
          [this](bool on) { act_([on](auto& m) { m.SetMarksVisible(on); }); });
  connect(field_, &QComboBox::currentIndexChanged, this, [this](int i) {
    act_([i](auto& m) { m.SetField(i == 1 ? FieldModel::kCoils : FieldModel::kHomogeneous); });
  });
  connect(stepping_, &QComboBox::currentIndexChanged, this, [this](int i) {
    act_([i](auto& m) { m.SetIntegrator(i == 1 ? Integrator::kExact : Integrator::kDesigned); });
  });
  connect(tint_, &QCheckBox::toggled, this,
          [this](bool on) { act_([on](auto& m) { m.SetFieldTint(on); }); });
  connect(earth_, &QCheckBox::toggled, this,
          [this](bool on) { act_([on](auto& m) { m.SetEarthField(on); }); });
  connect(heading_, &QSpinBox::valueChanged, this,
          [this](int degrees) { act_([degrees](auto& m) { m.SetHeading(degrees); }); });
  connect(save_path_, &QPushButton::clicked, this, &LogWindow::SavePath);
  connect(table_, &QTableWidget::itemChanged, this, &LogWindow::DiameterEdited);
  table_->setItemDelegateForColumn(kDiameterSection, new DiameterEditor(table_));
  // The Delete key on the table (not in a cell being edited) deletes the row.
  auto* del = new QShortcut(QKeySequence::Delete, table_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(del, &QShortcut::activated, this, &LogWindow::DeleteSelectedRow);
  Mirror();
}

void LogWindow::MirrorSetup() {
  const QSignalBlocker t(tube_), f(field_), st(stepping_), m(marks_), e(earth_), h(heading_),
      c(tint_);
  const Physics& physics = model_.physics();
  tube_->setCurrentIndex(app::TubeIndex(model_.tube()));
  // Only a tube with marks can show them.
  marks_->setEnabled(model_.world().apparatus.mark_count > 0);
  marks_->setChecked(model_.marks_visible());
  field_->setCurrentIndex(physics.field == FieldModel::kCoils ? 1 : 0);
  stepping_->setCurrentIndex(physics.integrator == Integrator::kExact ? 1 : 0);
  // Only the real field's beam has colours to show.
  tint_->setEnabled(physics.field == FieldModel::kCoils);
  tint_->setChecked(model_.field_tint());
  earth_->setChecked(physics.earth.on);
  heading_->setEnabled(physics.earth.on);
  heading_->setValue(
      static_cast<int>(std::lrint(static_cast<double>(physics.earth.heading_degrees))));
  own_box_->setVisible(!FindTubePreset(model_.tube()));
  // The fields show the tube's numbers when the tube changes; refused
  // numbers stay as typed beside the message.
  if (model_.tube() != own_word_shown_) {
    own_word_shown_ = model_.tube();
    const std::vector<std::string> values =
        app::TubeFields(DimensionsOf(model_.world().apparatus), model_.decimal_separator());
    for (std::size_t i = 0; i < own_fields_.size(); ++i)
      own_fields_[i]->setText(Q(values[i]));
  }
  own_message_->setText(Q(model_.own_tube_message()));
  // A screen reader says why with the field it is in.
  for (QLineEdit* field : own_fields_)
    field->setAccessibleDescription(Q(model_.own_tube_message()));
  own_message_->setVisible(!model_.own_tube_message().empty());
  const QString note = Q(app::SteppingNote(model_.world().apparatus, model_.world().state,
                                           model_.texts(), model_.decimal_separator()));
  if (note != stepping_note_->text()) {
    stepping_note_->setText(note);
    stepping_->setAccessibleDescription(note);
  }
  stepping_note_->setVisible(!note.isEmpty());
}

void LogWindow::Mirror() {
  MirrorSetup();
  electron_->Mirror();
  const bool can_measure = model_.CanMeasureDiameter();
  measure_->setEnabled(can_measure);
  measure_->setToolTip(can_measure ? QString() : T(app::log_text::kMeasureUnavailable));
  const auto& rows = model_.log().rows();
  // A slider moved in the main window changes nothing here but the button.
  if (shown_once_ && rows == shown_) return;
  shown_once_ = true;
  shown_ = rows;
  mirroring_ = true;
  // What the log last said (saved, copied) belongs to the rows as they were.
  Report(QString(), false);
  const QSignalBlocker quiet(table_);
  const std::string& separator = model_.decimal_separator();
  const int selected = table_->currentRow();
  table_->setRowCount(static_cast<int>(rows.size()));
  QString refused;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string> cells = app::RowCells(rows[r], separator, model_.texts());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      auto* item = table_->item(static_cast<int>(r), static_cast<int>(c));
      if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
      }
      item->setText(Q(cells[c]));
      const bool editable = c == app::kDiameterColumn;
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
  for (const std::string& line :
       app::EvaluationLines(rows, model_.world().apparatus, separator, model_.texts()))
    lines << Q(line);
  evaluation_->setText(lines.join(QLatin1Char('\n')));

  const app::LogPlot plot = app::PlotOf(rows, separator, model_.texts());
  plot_result_ = Q(plot.result);
  QList<QPointF> points;
  for (const auto& p : plot.points)
    points << QPointF(p.x, p.y);
  points_->replace(points);
  QList<QPointF> line;
  for (const auto& p : plot.line)
    line << QPointF(p.x, p.y);
  line_->replace(line);
  x_axis_->setTitleText(Q(plot.x_title));
  y_axis_->setTitleText(Q(plot.y_title));
  x_axis_->setRange(0, plot.x_max);
  y_axis_->setRange(0, plot.y_max);
  // Each tick's label with as many decimals as its step needs: an empty
  // plot's axis of 0 to 2 reads 0, 0.5, 1, ..., not 0, 1, 1, 2.
  for (QValueAxis* axis : {x_axis_, y_axis_}) {
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    int decimals = 0;
    for (double scaled = step; decimals < 6; ++decimals, scaled *= 10) {
      if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled) break;
    }
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  }
  // Tick labels with the user's decimal separator.
  chart_->chart()->setLocale(QLocale());
  chart_->chart()->setLocalizeNumbers(true);
  mirroring_ = false;
}

void LogWindow::DiameterEdited(QTableWidgetItem* item) {
  if (mirroring_ || item->column() != kDiameterSection) return;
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
      [this, row, text, edited] {
        const auto& rows = model_.log().rows();
        if (row >= rows.size() || !(rows[row] == edited)) return;
        message_->clear();
        shown_once_ = false;  // the cell shows what was typed until the table is rewritten
        act_([&](auto& m) { m.SetDiameter(row, text); });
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
  message_->setStyleSheet(failure ? QStringLiteral("color: #b00000") : QString());
}

void LogWindow::SaveCsv() {
  const QString path =
      AskPath(T(app::log_text::kCsvFileName), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return;
  const std::string csv =
      app::TableCsv(model_.log().rows(), model_.decimal_separator(), model_.texts());
  if (const auto failure = app::SaveFile(path.toStdString(), csv, model_.texts())) {
    Report(Q(*failure), true);
    return;
  }
  act_([](auto& m) { m.LogSaved(); });
  Report(T(app::log_text::kSaved) + QDir::toNativeSeparators(path), false);
}

void LogWindow::Copy() {
  QGuiApplication::clipboard()->setText(
      Q(app::TableTabSeparated(model_.log().rows(), model_.decimal_separator(), model_.texts())));
  Report(T(app::log_text::kCopied), false);
}

void LogWindow::SavePlot() {
  const QString path = AskPath(T(app::log_text::kPlotFileName), QStringLiteral("PNG (*.png)"),
                               QStringLiteral("png"));
  if (path.isEmpty()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  PlotPicture().save(&buffer, "PNG");
  if (const auto failure = app::SaveFile(path.toStdString(), png.toStdString(), model_.texts())) {
    Report(Q(*failure), true);
    return;
  }
  Report(T(app::log_text::kSaved) + QDir::toNativeSeparators(path), false);
}

QImage LogWindow::PlotPicture() const {
  // The plot drawn anew at a whole multiple of its size (its lines and
  // letters are drawn, not enlarged), with the result beneath it.
  const QSize shown = chart_->size();
  const int scale = std::max(1, (kPrintWidth + shown.width() - 1) / shown.width());
  const int band = 40 * scale;  // pixels for the result's line
  QImage image(shown.width() * scale, shown.height() * scale + band, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  chart_->render(&painter, QRectF(0, 0, image.width(), shown.height() * scale));
  QFont font = chart_->chart()->font();
  font.setPixelSize(14 * scale);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(10 * scale, shown.height() * scale, image.width() - 20 * scale, band),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, plot_result_);
  return image;
}

void LogWindow::SavePath() {
  const QString path = AskPath(S(app::setup_text::kPathFileName), QStringLiteral("CSV (*.csv)"),
                               QStringLiteral("csv"));
  if (path.isEmpty()) return;
  if (const auto failure = app::SaveFile(path.toStdString(), model_.PathTable(), model_.texts())) {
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
