// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>

#include "app/accessible_texts.h"
#include "app/form_design.h"
#include "app/info_pages.h"
#include "app/log_place.h"
#include "ui/focus_ring.h"
#include "ui/log_window.h"
#include "ui/paint_box.h"
#include "ui/widgets.h"

// The pictures are linked into the ui library; this keeps the linker from
// dropping them from a program that never names them.
static void InitAssets() {
  Q_INIT_RESOURCE(assets);
}

namespace fsr {

namespace {

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent, const app::Catalogue& texts)
    : QWidget(parent), model_(QLocale().decimalPoint().toStdString(), texts) {
  CreateControls();
  SetTabOrder();
  model_.SetPaintTarget(PaintBox());
  PaintBox()->Attach(model_.frame());
  PaintBox()->SetOnPaint([this] { model_.PaintRequested(); });
  Log = new LogWindow(
      model_, [this](const auto& action) { Act(action); }, this);
  // The keyboard's place, visible in this window and the log.
  new ui::FocusRing(this);
  // Names for screen readers where the caption alone says too little.
  const auto design = app::Form1Design();
  for (std::size_t i = 1; i < design.size(); ++i) {
    const std::string name = app::AccessibleName(design[i].id, model_.texts());
    if (!name.empty()) widgets_[i]->setAccessibleName(QString::fromStdString(name));
    // An information page is a picture: its text for those who cannot see it.
    const std::string page = app::PictureText(design[i], model_.texts().language());
    if (!page.empty()) {
      const QString text = QString::fromStdString(page);
      widgets_[i]->setAccessibleName(text.section(QLatin1Char('\n'), 0, 0));  // its heading
      widgets_[i]->setAccessibleDescription(text);
    }
  }
  Mirror();
  for (QWidget* control : widgets_)
    Forward(control);
  // Ctrl+K switches the high-contrast view, in the log window too.
  auto* contrast = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
  contrast->setContext(Qt::ApplicationShortcut);
  connect(contrast, &QShortcut::activated, this,
          [this] { Act([](app::Form1Model& m) { m.ToggleHighContrast(); }); });
  // "Messprotokoll" also brings an open log that lies behind to the front.
  connect(Button(app::Id::LogButton), &QPushButton::clicked, this, [this] {
    Log->raise();
    Log->activateWindow();
  });
}

TForm1::~TForm1() {
  model_.SetPaintTarget(nullptr);
  // The log goes while the model it shows is still there; what its going
  // stirs up (the keyboard's focus moving) changes nothing any more.
  going_ = true;
  delete Log;
  Log = nullptr;
}

void TForm1::CreateControls() {
  InitAssets();
  const auto design = app::Form1Design();
  const app::ControlDesign& form = design[0];
  setObjectName(Name(form.name));
  setWindowTitle(QString::fromStdString(model_.texts().Translate("Form1", form.caption)));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(RedOf(*form.face), GreenOf(*form.face), BlueOf(*form.face)));
  setPalette(p);
  setFont(ui::DesignFont(form.font));
  const app::Size size = app::ClientAreaNeeded();
  resize(size.width, size.height);

  widgets_.assign(design.size(), nullptr);
  widgets_[0] = this;
  for (std::size_t i = 1; i < design.size(); ++i) {
    const app::ControlDesign& d = design[i];
    QWidget* parent_widget = Widget(app::Design(d.parent).id);
    if (d.kind == app::Kind::PaintBox) {
      auto* box = new TPaintBox(parent_widget);
      box->setObjectName(Name(d.name));
      box->setGeometry(d.left, d.top, d.width, d.height);
      widgets_[i] = box;
    } else {
      widgets_[i] = ui::MakeControl(d, parent_widget, model_.texts());
    }
  }
}

// The widget of `id` as the class it was built as; null for another kind.
template <class W>
static W* As(const TForm1& form, app::Id id) {
  return dynamic_cast<W*>(form.Widget(id));
}
TPaintBox* TForm1::PaintBox() const {
  return As<TPaintBox>(*this, app::Id::Picture);
}
QScrollBar* TForm1::ScrollBar(app::Id id) const {
  return As<QScrollBar>(*this, id);
}
QPushButton* TForm1::Button(app::Id id) const {
  return As<QPushButton>(*this, id);
}
QCheckBox* TForm1::CheckBox(app::Id id) const {
  return As<QCheckBox>(*this, id);
}
QRadioButton* TForm1::RadioButton(app::Id id) const {
  return As<QRadioButton>(*this, id);
}
QLineEdit* TForm1::Edit(app::Id id) const {
  return As<QLineEdit>(*this, id);
}
QFrame* TForm1::Panel(app::Id id) const {
  return As<QFrame>(*this, id);
}
QLabel* TForm1::Label(app::Id id) const {
  return As<QLabel>(*this, id);
}

void TForm1::SetTabOrder() {
  std::vector<std::pair<int, QWidget*>> stops;
  const auto design = app::Form1Design();
  for (std::size_t i = 0; i < design.size(); ++i) {
    if (design[i].tab > 0) stops.emplace_back(design[i].tab, widgets_[i]);
  }
  std::sort(stops.begin(), stops.end());
  for (std::size_t i = 1; i < stops.size(); ++i)
    setTabOrder(stops[i - 1].second, stops[i].second);
}

// What the user does with a control goes to the model under the control's
// name. A position or tick set from code arrives here too, as with a user's
// move; the mirror sets them with signals blocked, so nothing comes back.
void TForm1::Forward(QWidget* control) {
  const std::string name = control->objectName().toStdString();
  if (auto* bar = qobject_cast<QScrollBar*>(control)) {
    connect(bar, &QScrollBar::valueChanged, this,
            [this, name](int position) { Act([&](auto& m) { m.MoveScrollBar(name, position); }); });
  } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
    connect(box, &QCheckBox::toggled, this,
            [this, name](bool ticked) { Act([&](auto& m) { m.SetTicked(name, ticked); }); });
  } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    // A radio button acts only on becoming selected.
    connect(radio, &QRadioButton::toggled, this, [this, name](bool selected) {
      if (selected) Act([&](auto& m) { m.Select(name); });
    });
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    connect(button, &QPushButton::clicked, this,
            [this, name] { Act([&](auto& m) { m.Click(name); }); });
  }
}

void TForm1::Act(const std::function<void(app::Form1Model&)>& action) {
  if (going_) return;
  QWidget* const focused = QApplication::focusWidget();
  const bool focused_shown = focused && focused->isVisible();
  action(model_);
  AnswerQuestions();
  Mirror();
  KeepRows();
  // A control that hid itself hands the keyboard on as the model says (Qt
  // would move it to the next control in the tab order).
  if (focused_shown && !focused->isVisible() && focused->window() == this) {
    const auto own = std::find(widgets_.begin() + 1, widgets_.end(), focused);
    if (own != widgets_.end()) {
      const auto pressed = static_cast<app::Id>(own - widgets_.begin());
      Widget(model_.FocusAfterHidden(pressed))->setFocus();
    }
  }
}

QString TForm1::LogText(std::string_view source) const {
  return QString::fromStdString(model_.texts().Translate("Log", source));
}

// The model may ask before it throws rows of the log away.
void TForm1::AnswerQuestions() {
  // While the question is up, the log may still hand on an edit; that must
  // not ask a second time.
  if (!model_.state().asking_to_discard || asking_) return;
  asking_ = true;
  namespace t = app::log_text;
  QMessageBox box(QMessageBox::Question, windowTitle().trimmed(), LogText(t::kDiscardQuestion),
                  QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("DiscardQuestion"));
  box.setInformativeText(LogText(model_.DiscardDetail()));
  QPushButton* save = box.addButton(LogText(t::kSaveFirst), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(LogText(t::kDiscard), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(LogText(t::kCancel), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  asking_ = false;
  if (box.clickedButton() == save) {
    // Saved, the rows are safe and the window closes; not saved (the
    // dialog cancelled, a folder that refuses), it stays with the log's
    // message.
    model_.AnswerDiscard(false);
    Log->SaveCsv();
    if (!model_.log().unsaved()) model_.RequestClose();
    return;
  }
  model_.AnswerDiscard(box.clickedButton() == discard);
}

void TForm1::KeepRowsIn(const std::string& folder) {
  keeper_ = std::make_unique<app::RowKeeper>(folder);
  kept_revision_.reset();
  KeepRows();
}

void TForm1::KeepRows() {
  const std::uint64_t revision = model_.RowsToKeepRevision();
  if (revision == kept_revision_) return;
  kept_revision_ = revision;
  if (const auto notice = keeper_->Keep(model_.RowsToKeep(), model_.texts())) {
    std::fprintf(stderr, "fadenstrahlrohr: %s\n", notice->c_str());
    Log->Say(QString::fromStdString(*notice), true);
  }
}

void TForm1::OfferKeptRows() {
  if (keeper_->offered().empty()) return;
  namespace t = app::log_text;
  QMessageBox box(QMessageBox::Question, windowTitle().trimmed(), LogText(t::kRestoreQuestion),
                  QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("RestoreQuestion"));
  box.setInformativeText(LogText(t::kRestoreDetail).arg(keeper_->offered_lines()));
  QPushButton* restore = box.addButton(LogText(t::kRestore), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(LogText(t::kDiscard), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  box.setEscapeButton(discard);
  box.exec();
  if (box.clickedButton() != restore) {
    keeper_->Answered();
    return;
  }
  // Kept under this window's name first, then the gone window's files go.
  app::KeptRows result;
  Act([&](app::Form1Model& m) {
    result = m.AddKeptRows(keeper_->offered());
    if (!m.state().log_open) m.Click(app::Id::LogButton);
  });
  keeper_->Answered();
  const std::string message = app::KeptRowsMessage(result, model_.texts());
  if (!message.empty()) Log->Say(QString::fromStdString(message), true);
}

void TForm1::PlaceLogBeside() {
  if (log_placed_) return;
  log_placed_ = true;
  const QRect screen = this->screen()->availableGeometry();
  const QRect inside = geometry();
  const int border = inside.left() - frameGeometry().left();
  const int title_bar = inside.top() - frameGeometry().top();
  const app::ScreenRect place = app::LogPlace(
      {screen.left(), screen.top(), screen.width(), screen.height()},
      {inside.left(), inside.top(), inside.width(), inside.height()}, border, title_bar);
  Log->resize(place.width, place.height);
  Log->move(place.left - border, place.top - title_bar);  // where its frame goes
}

void TForm1::Mirror() {
  const auto design = app::Form1Design();
  const app::FormState& s = model_.state();
  for (std::size_t i = 1; i < design.size(); ++i) {
    QWidget* w = widgets_[i];
    MirrorControl(i);
    const bool hidden = !s.visible[i];
    if (w->isHidden() != hidden) w->setHidden(hidden);
    if (s.high_contrast != high_contrast_shown_) ui::ShowTextColour(w, design[i], s.high_contrast);
  }
  high_contrast_shown_ = s.high_contrast;
  // What a screen reader says of the sliders' values and of the picture.
  for (const app::Spoken& spoken : app::SpokenTexts(model_)) {
    QWidget* control = Widget(spoken.control);
    const QString text = QString::fromStdString(spoken.text);
    if (control->accessibleDescription() != text) control->setAccessibleDescription(text);
  }
  MirrorLog();
  if (s.closed && isVisible()) close();
}

void TForm1::MirrorControl(std::size_t i) {
  const app::ControlDesign& design = app::Form1Design()[i];
  const app::FormState& s = model_.state();
  QWidget* w = widgets_[i];
  switch (design.kind) {
    case app::Kind::ScrollBar: {
      auto* bar = static_cast<QScrollBar*>(w);
      if (bar->minimum() != s.minimum[i] || bar->maximum() != s.maximum[i]) {
        const QSignalBlocker quiet(bar);
        bar->setRange(s.minimum[i], s.maximum[i]);
      }
      if (bar->value() != s.value[i]) {
        const QSignalBlocker quiet(bar);
        bar->setValue(s.value[i]);
      }
      break;
    }
    case app::Kind::CheckBox:
    case app::Kind::RadioButton: {
      auto* button = static_cast<QAbstractButton*>(w);
      const bool ticked = s.value[i] != 0;
      if (button->isChecked() != ticked) {
        const QSignalBlocker quiet(button);
        button->setChecked(ticked);
      }
      // Of the radio buttons only the selected one is a tab stop; the
      // arrow keys move the selection within the group.
      if (design.kind == app::Kind::RadioButton)
        button->setFocusPolicy(ticked ? Qt::StrongFocus : Qt::ClickFocus);
      break;
    }
    case app::Kind::Edit: {
      auto* edit = static_cast<QLineEdit*>(w);
      const QString text = QString::fromStdString(s.text[i]);
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case app::Kind::Label: {
      // A label's text from the model (the coil page's note) in place of
      // its caption.
      auto* label = static_cast<QLabel*>(w);
      const QString text = QString::fromStdString(s.text[i]);
      if (!text.isEmpty() && label->text() != text) label->setText(text);
      break;
    }
    default:
      break;
  }
}

// The log shown while the model has it open, beside the window.
void TForm1::MirrorLog() {
  if (model_.state().log_open) {
    Log->Mirror();
    if (!Log->isVisible()) {
      PlaceLogBeside();
      Log->show();
      Log->take_button()->setFocus();  // the keyboard starts where a series starts
    }
    if (Log->isMinimized()) Log->showNormal();
  } else if (Log->isVisible()) {
    // The keyboard comes back to the button that opened the log.
    const bool had_keyboard = Log->isActiveWindow();
    Log->hide();
    if (had_keyboard) {
      activateWindow();
      Button(app::Id::LogButton)->setFocus();
    }
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Act([](auto& m) { m.EscapePressed(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

// The window's own close button asks the model like "ENDE" does.
void TForm1::closeEvent(QCloseEvent* event) {
  if (!model_.state().closed) {
    model_.RequestClose();
    AnswerQuestions();
  }
  if (model_.state().closed) {
    KeepRows();  // nothing: a window that quits keeps no rows
    Log->hide();
    event->accept();
  } else {
    event->ignore();
  }
}

// The first complete frame needs the dynamic tables. A window is activated
// when it first gets the keyboard focus, but without a window manager no
// activation ever comes: the model hears of the first show as well.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Act([](auto& m) { m.WindowActivated(); });
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) {
    shown_ = true;
    ScrollBar(app::Id::RotXSlider)->setFocus();  // its arrow keys turn the view at once
    Act([](auto& m) { m.WindowActivated(); });
  }
}

}  // namespace fsr
