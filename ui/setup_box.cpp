// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/setup_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "app/apply_settings.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "ui/flow_layout.h"
#include "ui/widgets.h"

namespace fsr {

using ui::Q;

namespace {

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

// The box with its wrapping caption, as one line of its own.
QWidget* WithWrappingCaption(QCheckBox* box, const QString& caption) {
  box->setText(QString());
  box->setAccessibleName(caption);
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(box, 0, Qt::AlignTop);
  line->addWidget(new TickingLabel(caption, box), 1);
  return row;
}

// A caption and its control, kept together on one line of a flow; a list's
// caption above it, so that the list gets the line's whole width.
QWidget* Pair(const QString& text, QWidget* control) {
  auto* both = new QWidget;
  QBoxLayout* row = qobject_cast<QComboBox*>(control)
                        ? static_cast<QBoxLayout*>(new QVBoxLayout(both))
                        : new QHBoxLayout(both);
  row->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(text);
  caption->setBuddy(control);
  caption->setWordWrap(true);
  row->addWidget(caption);
  row->addWidget(control, 1);
  return both;
}

// The longest caption of a switch that shares a line with others.
constexpr qsizetype kSharedCaption = 40;

// A number's unit after it: "90°", but "1,0 V".
QString Suffix(const char* unit) {
  const QString text = QString::fromUtf8(unit);
  return text.isEmpty() || text == QStringLiteral("°") ? text : QLatin1Char(' ') + text;
}

QComboBox* Combo(const std::vector<std::string>& captions) {
  auto* box = new QComboBox;
  for (const std::string& caption : captions)
    box->addItem(Q(caption));
  // As wide as its longest caption where the log has the room; narrower,
  // it shortens the shown caption and the list keeps the whole.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setMinimumContentsLength(10);
  ui::WheelOnlyWhenFocused(box);
  return box;
}

}  // namespace

// One walk over the lines builds the layout and the keyboard's order
// together, so that the two cannot differ.
SetupBox::SetupBox(const app::Form1Model& model, Act act, QWidget* last)
    : QGroupBox(Q(model.texts().Translate("Setup", app::setup_text::kTitle))),
      model_(model),
      act_(std::move(act)) {
  const std::vector<const app::Setting*> settings = app::SetupRows();
  std::map<int, std::vector<const app::Setting*>> lines;
  for (const app::Setting* s : settings)
    lines[s->line].push_back(s);
  auto* layout = new QVBoxLayout(this);
  std::vector<QWidget*> order;  // the keyboard goes through the set-up as it reads
  ui::FlowLayout* flow = ui::Flow();
  // The flow last put into the layout, where nothing stands below it yet.
  ui::FlowLayout* open = nullptr;
  const auto end_flow = [&] {
    if (flow->count() == 0) return;
    layout->addLayout(flow);
    open = flow;
    flow = ui::Flow();
  };
  const auto add = [&](QWidget* w) {
    layout->addWidget(w);
    open = nullptr;
  };
  for (const auto& [line, on_line] : lines) {
    std::vector<QWidget*> after;  // the own tube's fields, remarks
    for (const app::Setting* s : on_line) {
      QWidget* control = Build(*s);
      const QString caption = Q(app::CaptionText(*s, model_.texts()));
      auto* box = qobject_cast<QCheckBox*>(control);
      // A switch alone on its line, or with a caption too long to share
      // one, takes the whole width and wraps its caption.
      if (box && (on_line.size() == 1 || caption.size() > kSharedCaption)) {
        end_flow();
        add(WithWrappingCaption(box, caption));
      } else {
        flow->addWidget(box ? control : Pair(caption, control));
      }
      order.push_back(control);
      QLabel* note = nullptr;
      if (s->kind == app::SettingKind::kTube) {
        after.push_back(BuildOwnTube());
        order.insert(order.end(), own_fields_.begin(), own_fields_.end());
        order.push_back(own_apply_);
      }
      if (s->note) {
        note = new QLabel;
        note->setWordWrap(true);
        after.push_back(note);
      }
      rows_.push_back({s, control, note});
      Connect(rows_.back());
    }
    end_flow();
    for (QWidget* w : after)
      add(w);
  }
  delete flow;
  if (open) {
    open->addWidget(last);
  } else {
    layout->addWidget(last, 0, Qt::AlignLeft);
  }
  order.push_back(last);
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
}

QWidget* SetupBox::Build(const app::Setting& s) {
  const app::Catalogue& texts = model_.texts();
  switch (s.kind) {
    case app::SettingKind::kTube: {
      // The presets by their ids; a tube of one's own last, without one.
      QComboBox* box = Combo(app::TubeChoices(texts, model_.decimal_separator()));
      for (std::size_t i = 0; i < TubePresets().size(); ++i)
        box->setItemData(static_cast<int>(i), Q(TubePresets()[i].id));
      return box;
    }
    case app::SettingKind::kWords: {
      QComboBox* box = Combo({app::WordCaption(s, 0, texts), app::WordCaption(s, 1, texts)});
      for (int i = 0; i < 2; ++i)
        box->setItemData(i, Q(s.words[i]));
      return box;
    }
    case app::SettingKind::kNumber: {
      const app::StepRange range = app::RangeOf(s);
      QAbstractSpinBox* spin = nullptr;
      if (s.places == 0) {
        auto* whole = new QSpinBox;
        whole->setRange(range.min, range.max);
        whole->setSuffix(Suffix(s.unit));
        spin = whole;
      } else {
        auto* decimal = new QDoubleSpinBox;
        const double step = std::pow(10.0, -s.places);
        decimal->setDecimals(s.places);
        decimal->setRange(range.min * step, range.max * step);
        decimal->setSingleStep(step);
        decimal->setSuffix(Suffix(s.unit));
        spin = decimal;
      }
      spin->setWrapping(s.circular);
      ui::WheelOnlyWhenFocused(spin);
      return spin;
    }
    default:
      return new QCheckBox(Q(app::CaptionText(s, texts)));
  }
}

QWidget* SetupBox::BuildOwnTube() {
  own_box_ = new QWidget;
  auto* own = new QVBoxLayout(own_box_);
  own->setContentsMargins(0, 0, 0, 0);
  auto* flow = ui::Flow();
  const std::vector<std::string> parts = app::TubePartCaptions(model_.texts());
  for (std::size_t i = 0; i < own_fields_.size(); ++i) {
    own_fields_[i] = new QLineEdit;
    own_fields_[i]->setMaxLength(12);
    own_fields_[i]->setFixedWidth(80);
    flow->addWidget(Pair(Q(parts[i]), own_fields_[i]));
  }
  own_apply_ = ui::PushButton(Q(model_.texts().Translate("Setup", app::setup_text::kApplyOwnTube)));
  flow->addWidget(own_apply_);
  own->addLayout(flow);
  own_message_ = new QLabel;
  own_message_->setWordWrap(true);
  own_message_->setStyleSheet(
      QStringLiteral("color: %1").arg(ui::ToQColor(app::kFailureText).name()));
  own->addWidget(own_message_);
  // The four numbers go to the model together, by the button or Enter.
  const auto apply = [this] {
    std::vector<std::string> typed;
    for (QLineEdit* field : own_fields_)
      typed.push_back(field->text().toStdString());
    act_([typed](auto& m) { m.experiment().SetOwnTube(typed); });
  };
  connect(own_apply_, &QPushButton::clicked, this, apply);
  for (QLineEdit* field : own_fields_)
    connect(field, &QLineEdit::returnPressed, this, apply);
  return own_box_;
}

void SetupBox::Connect(const Row& row) {
  const app::Setting* s = row.setting;
  const auto set = [this, s](std::string typed) {
    act_([s, typed](auto& m) { app::SetSetting(m, *s, typed); });
  };
  if (s->kind == app::SettingKind::kTube) {
    connect(static_cast<QComboBox*>(row.control), &QComboBox::currentIndexChanged, this,
            [this](int i) { act_([i](auto& m) { m.experiment().ChooseTube(i); }); });
  } else if (auto* box = qobject_cast<QCheckBox*>(row.control)) {
    connect(box, &QCheckBox::toggled, this, [set](bool on) { set(on ? "1" : "0"); });
  } else if (auto* list = qobject_cast<QComboBox*>(row.control)) {
    connect(list, &QComboBox::currentIndexChanged, this,
            [set, s](int i) { set(std::string(s->words[i == 1 ? 1 : 0])); });
  } else if (auto* whole = qobject_cast<QSpinBox*>(row.control)) {
    connect(whole, &QSpinBox::valueChanged, this, [set](int v) { set(std::to_string(v)); });
  } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(row.control)) {
    connect(decimal, &QDoubleSpinBox::valueChanged, this,
            [set](double v) { set(QString::number(v, 'f', 6).toStdString()); });
  }
}

QWidget* SetupBox::control(std::string_view name) const {
  for (const Row& row : rows_)
    if (row.setting->name == name) return row.control;
  return nullptr;
}

QLabel* SetupBox::note(std::string_view name) const {
  for (const Row& row : rows_)
    if (row.setting->name == name) return row.note;
  return nullptr;
}

void SetupBox::Mirror() {
  const app::Setup setup = model_.experiment().setup();
  const Apparatus& apparatus = model_.world().apparatus;
  for (const Row& row : rows_) {
    const app::Setting& s = *row.setting;
    const QSignalBlocker block(row.control);
    row.control->setEnabled(app::Enabled(s, setup, apparatus));
    const app::SettingValue value = s.get(setup);
    if (s.kind == app::SettingKind::kTube) {
      auto* tubes = static_cast<QComboBox*>(row.control);
      tubes->setCurrentIndex(app::TubeIndex(model_.experiment().tube()));
      // A test that hides the coils' data hides the tube's choice with
      // them: its caption and its presets' numbers are not there at all.
      if (model_.hidden().coils) {
        row.control->parentWidget()->hide();
        tubes->clear();
      }
    } else if (auto* box = qobject_cast<QCheckBox*>(row.control)) {
      box->setChecked(std::get<bool>(value));
    } else if (auto* list = qobject_cast<QComboBox*>(row.control)) {
      list->setCurrentIndex(list->findData(Q(std::get<std::string>(value))));
    } else if (auto* whole = qobject_cast<QSpinBox*>(row.control)) {
      whole->setValue(std::get<int>(value));
    } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(row.control)) {
      decimal->setValue(std::get<int>(value) * std::pow(10.0, -s.places));
    }
    if (row.note) {
      const QString note = Q(s.note(model_));
      if (note != row.note->text()) {
        row.note->setText(note);
        row.control->setAccessibleDescription(note);
      }
      row.note->setVisible(!note.isEmpty());
    }
  }
  MirrorOwnTube();
}

void SetupBox::MirrorOwnTube() {
  if (!own_box_) return;
  own_box_->setVisible(model_.experiment().own_tube() && !model_.hidden().coils);
  // The fields show the tube's numbers when the tube changes; refused
  // numbers stay as typed beside the message.
  if (model_.experiment().tube() != own_word_shown_) {
    own_word_shown_ = model_.experiment().tube();
    const std::vector<std::string> values =
        app::TubeFields(DimensionsOf(model_.world().apparatus), model_.decimal_separator());
    for (std::size_t i = 0; i < own_fields_.size(); ++i)
      own_fields_[i]->setText(Q(values[i]));
  }
  const QString message = Q(model_.experiment().own_tube_message());
  own_message_->setText(message);
  // A screen reader says why with the field it is in.
  for (QLineEdit* field : own_fields_)
    field->setAccessibleDescription(message);
  own_message_->setVisible(!message.isEmpty());
}

}  // namespace fsr
