// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/electron_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "app/electron_motion.h"
#include "render/frame.h"
#include "scene/electron.h"
#include "ui/flow_layout.h"
#include "ui/widgets.h"

namespace fsr {

using ui::Q;

namespace {

// A short bar in an arrow's colour, the legend beside its switch.
QPixmap Swatch(Rgb colour) {
  QPixmap bar(14, 4);
  bar.fill(ui::ToQColor(colour));
  return bar;
}

}  // namespace

// Each change goes out through `act_`; the panel itself holds the model only as a const reference,
// so the model must outlive it. The widgets are built first, then connected, and Mirror comes last
// because it touches the timer as well as every control.
ElectronPanel::ElectronPanel(const app::Form1Model& model, Act act, QWidget* parent)
    : QGroupBox(parent), model_(model), act_(std::move(act)) {
  namespace t = app::electron_text;
  const auto E = [this](std::string_view source) {
    return Q(model_.texts().Translate("Electron", source));
  };
  setTitle(E(t::kTitle));
  shown_ = new QCheckBox(E(t::kShow));
  // A bare glyph tells a screen reader nothing, so the step buttons carry their caption as
  // accessible name and tooltip.
  back_ = ui::PushButton(QStringLiteral("◀"));
  back_->setAccessibleName(E(t::kBack));
  back_->setToolTip(E(t::kBack));
  play_ = ui::PushButton(E(t::kPlay));
  forward_ = ui::PushButton(QStringLiteral("▶"));
  forward_->setAccessibleName(E(t::kForward));
  forward_->setToolTip(E(t::kForward));
  speed_ = new QComboBox;
  // An item's position is the speed itself: the index goes to SetSpeed as it is and comes back
  // from speed(), so the captions must keep the model's order.
  for (const std::string& caption : app::MotionSpeedCaptions(model_.texts()))
    speed_->addItem(Q(caption));
  ui::WheelOnlyWhenFocused(speed_);
  auto* speed_label = new QLabel(E(t::kSpeed));
  speed_label->setBuddy(speed_);
  // The arrows' switches, as many to a line as the log's width takes, each
  // with its arrow's colour.
  auto* arrow_rows = new ui::FlowLayout;
  // Captions and switches are matched by index without a check, so ArrowCaptions must give at
  // least one caption for each entry of kArrowSwitches.
  const std::vector<std::string> captions = app::ArrowCaptions(model_.texts());
  for (std::size_t i = 0; i < std::size(app::kArrowSwitches); ++i) {
    auto* box = new QCheckBox(Q(captions[i]));
    // The colour is optional; a switch without one keeps its caption alone.
    if (const auto colour = app::kArrowSwitches[i].colour) box->setIcon(Swatch(*colour));
    arrow_rows->addWidget(box);
    arrows_.push_back(box);
  }
  numbers_ = new QLabel;
  numbers_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The player's buttons stay together; the speed beside them where there is room.
  auto* player = new QWidget;
  auto* player_row = new QHBoxLayout(player);
  player_row->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{back_, play_, forward_})
    player_row->addWidget(w);
  // The arrows give up their room first where the log is narrow.
  for (QPushButton* arrow : {back_, forward_})
    arrow->setMinimumWidth(40);
  auto* speed = new QWidget;
  auto* speed_row = new QHBoxLayout(speed);
  speed_row->setContentsMargins(0, 0, 0, 0);
  speed_row->addWidget(speed_label);
  speed_row->addWidget(speed_);
  auto* controls = new ui::FlowLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{shown_, player, speed})
    controls->addWidget(w);
  // The widgets made above without a parent become the panel's children, and so its property, once
  // their layouts are added here.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addLayout(arrow_rows);
  layout->addWidget(numbers_);

  // Connected only now: filling the speed choice moved its index from -1 to 0, which would have
  // gone to the model as a choice of speed. `arrows_` must be complete too, since Connect loops
  // over it.
  Connect();
  for (QWidget* w : std::initializer_list<QWidget*>{shown_, back_, play_, forward_})
    w->installEventFilter(this);
  // About sixty frames a second while it plays.
  timer_ = new QTimer(this);
  // The interval need not be exact, as Tick measures the time that really passed: a tick 40 ms
  // after the last one advances by 40.
  timer_->setInterval(16);
  connect(timer_, &QTimer::timeout, this, &ElectronPanel::Tick);
  Mirror();
}

// Each control to the model's action.
void ElectronPanel::Connect() {
  connect(shown_, &QCheckBox::toggled, this, [this](bool on) {
    act_([on](auto& m) {
      if (on)
        m.electron().ShowAt(m.electron().asked_ns());
      else
        m.electron().Hide();
    });
  });
  connect(play_, &QPushButton::clicked, this, [this] {
    // The wish is read from the model before the action runs, not from the button's caption.
    const bool play = !model_.electron().playing();
    act_([play](auto& m) { m.electron().Play(play); });
  });
  connect(back_, &QPushButton::clicked, this,
          [this] { act_([](auto& m) { m.electron().Step(-1); }); });
  connect(forward_, &QPushButton::clicked, this,
          [this] { act_([](auto& m) { m.electron().Step(1); }); });
  connect(speed_, &QComboBox::currentIndexChanged, this,
          [this](int i) { act_([i](auto& m) { m.electron().SetSpeed(i); }); });
  for (QCheckBox* box : arrows_) {
    connect(box, &QCheckBox::toggled, this, [this] {
      // Any one switch sends the whole set, gathered anew from all boxes: with the first and third
      // ticked, `chosen` is the bits of entries 0 and 2 joined.
      std::uint8_t chosen = 0;
      for (std::size_t i = 0; i < arrows_.size(); ++i)
        if (arrows_[i]->isChecked()) chosen |= app::kArrowSwitches[i].bit;
      act_([chosen](auto& m) { m.electron().SetArrows(chosen); });
    });
  }
}

// Hands the model the wall time since the last tick, in milliseconds. The first tick after a start
// finds the clock invalid, reports 0 and starts it; one 16 ms later reports 16.
void ElectronPanel::Tick() {
  const double passed = clock_.isValid() ? static_cast<double>(clock_.restart()) : 0;
  if (!clock_.isValid()) clock_.start();
  act_([passed](auto& m) { m.electron().Advance(passed); });
}

bool ElectronPanel::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys step the electron while its buttons have the focus (a
  // button would otherwise move the focus with them).
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int direction = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    if (direction != 0) {
      act_([direction](auto& m) { m.electron().Step(direction); });
      // Swallowed here, the key never reaches the button; other keys and events take the usual
      // way.
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

void ElectronPanel::Mirror() {
  namespace t = app::electron_text;
  // Setting these would otherwise emit their change signals and call `act_` from within the
  // mirroring.
  const QSignalBlocker a(shown_), b(speed_);
  shown_->setChecked(model_.electron().shown());
  play_->setText(
      Q(model_.texts().Translate("Electron", model_.electron().playing() ? t::kPause : t::kPlay)));
  play_->setEnabled(model_.electron().CanPlay());
  speed_->setCurrentIndex(model_.electron().speed());
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    // Without this, the first box changed would send a set made half of old ticks and half of new
    // ones.
    const QSignalBlocker quiet(arrows_[i]);
    arrows_[i]->setChecked((model_.electron().arrows() & app::kArrowSwitches[i].bit) != 0);
  }
  QStringList lines;
  // (A test may hide the numbers: then there are none.)
  numbers_->setVisible(!model_.hidden().electron);
  if (model_.electron().shown() && !model_.hidden().electron) {
    for (const std::string& line : app::ElectronNumbers(model_.world(), model_.electron().ns(),
                                                        model_.texts(), model_.decimal_separator()))
      lines << Q(line);
  }
  // With the electron not shown `lines` is empty, which clears the old numbers.
  numbers_->setText(lines.join(QLatin1Char('\n')));
  // What the arrows show, for a screen reader, with the picture's numbers.
  setAccessibleDescription(model_.electron().shown()
                               ? Q(app::ElectronSpoken(model_.world(), model_.texts()))
                               : QString());
  // Only a change between playing and paused touches the timer. Invalidating the clock on each
  // call while it runs would make the following tick report 0; not invalidating it on a start
  // would count the pause, so that five seconds of rest became a jump of 5000 ms.
  if (model_.electron().playing() && !timer_->isActive()) {
    clock_.invalidate();
    timer_->start();
  } else if (!model_.electron().playing() && timer_->isActive()) {
    timer_->stop();
  }
}

}  // namespace fsr
