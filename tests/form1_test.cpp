// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/form_design.h"
#include "ui/german.h"
#include "ui/paint_box.h"

namespace fsr {
namespace {

// Runs the real Qt window and checks that its widgets and the application model agree, whether the
// input comes by mouse, by keyboard or through a widget's own methods. The fixture fixes the
// default locale, then builds and shows a window; tests about another locale build a second window
// after changing it. Two tests read their cases from JSON tables. Keyboard tests first activate
// the window and wait for that, since the application's focus widget belongs to the active window.
// Events are processed before results that depend on the event queue are read.
class Form1Test : public ::testing::Test {
 protected:
  Form1Test() {
    // Has to come before the window is built, because the field texts take their separator from
    // the default locale. Otherwise "1.1" would depend on the machine running the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form = std::make_unique<TForm1>();
    form->show();
    // Delivers the events that show() has queued, so a test begins with the window already
    // settled.
    QApplication::processEvents();
  }
  // The default locale belongs to the whole process, so it is put back for the tests that run
  // afterwards.
  ~Form1Test() override { QLocale::setDefault(QLocale::system()); }

  // Trajectory runs and frames drawn by `action`, with the event queue
  // settled before and after, so that a repaint the frame asked for counts
  // if it drew again.
  std::pair<int, int> Count(const std::function<void()>& action) {
    QApplication::processEvents();
    const int runs = form->trajectory_runs(), frames = form->frames_drawn();
    action();
    QApplication::processEvents();
    return {form->trajectory_runs() - runs, form->frames_drawn() - frames};
  }
  // Sends a real press and release to the middle of the widget. It is static so that the table
  // lambdas below, which capture nothing, can call it.
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Held by pointer so that the constructor can set the locale first. A plain member would be
  // built before the constructor's body runs.
  std::unique_ptr<TForm1> form;
};

TEST_F(Form1Test, StartsWithTheDesignedValuesAndOneRebuild) {
  // The spaces at the end are part of the title and of the comparison.
  EXPECT_EQ(form->windowTitle().toStdString(), "Das Fadenstrahlrohr zur e/m-Bestimmung      ");
  EXPECT_EQ(form->Edit(app::Id::VoltageEdit)->text(), "250");
  EXPECT_EQ(form->Edit(app::Id::CurrentEdit)->text(), "1.1");
  EXPECT_EQ(form->Edit(app::Id::AngleEdit)->text(), "0");
  EXPECT_EQ(form->Edit(app::Id::RotXEdit)->text(), "7");
  EXPECT_EQ(form->Edit(app::Id::RotYEdit)->text(), "-16");
  for (QCheckBox* axis : {form->CheckBox(app::Id::XAxisBox), form->CheckBox(app::Id::YAxisBox),
                          form->CheckBox(app::Id::ZAxisBox)}) {
    EXPECT_TRUE(axis->isChecked());
    EXPECT_FALSE(axis->isVisible());
  }
  EXPECT_FALSE(form->CheckBox(app::Id::AxesBox)->isChecked());
  EXPECT_TRUE(form->CheckBox(app::Id::CubeBox)->isChecked());
  EXPECT_FALSE(form->CheckBox(app::Id::CoilsBox)->isChecked());
  EXPECT_TRUE(form->RadioButton(app::Id::BeamWidth2)->isChecked());
  EXPECT_FALSE(form->Panel(app::Id::PagePanel)->isVisible());
  EXPECT_EQ(form->world().state.run.SampleCount, 6666);
  // Window creation runs the trajectory once, the first show rebuilds once;
  // a later activation does not rebuild again.
  EXPECT_EQ(form->trajectory_runs(), 2);
  // The activation is sent by hand and handled before sendEvent returns, so this check does not
  // depend on the window system making the window active.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_EQ(form->trajectory_runs(), 2);
  // Asks the window for its own focus child, which is known even while the window is not active.
  // QApplication::focusWidget() could be null here.
  EXPECT_EQ(form->focusWidget(), form->ScrollBar(app::Id::RotXSlider));
  // The first frame is complete: the arrow is filled.
  EXPECT_EQ(form->frame().at(300, 300), kArrowFill);
  EXPECT_EQ(form->width(), 1018);
  EXPECT_EQ(form->height(), 763);
}

// The fixture's window keeps its American texts, so a second window is built after the locale
// change. It is not shown: setValue reaches the model without that. Position -15 counts tenths and
// -250 thousandths, as the expected texts show.
TEST_F(Form1Test, GermanLocaleShowsADecimalComma) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TForm1 german;
  EXPECT_EQ(german.Edit(app::Id::CurrentEdit)->text(), "1,1");
  german.ScrollBar(app::Id::AngleSlider)->setValue(-15);
  EXPECT_EQ(german.Edit(app::Id::AngleEdit)->text(), "-1,5");
  german.ScrollBar(app::Id::CurrentSlider)->setValue(-250);
  EXPECT_EQ(german.Edit(app::Id::CurrentEdit)->text(), "-0,25");
}

// What each control sets off, from the table the browser's test reads too,
// so that the two faces cannot drift apart: apparatus changes recompute the
// trajectory before the frame, view and display changes only draw, a control
// set to what it already shows does nothing, and a repaint our own frame
// asked for draws nothing. A button that hides itself hands the keyboard to
// the one shown in its place.
TEST(HandlerCases, EveryControlRaisesItsHandlerAsInTheBrowser) {
  QFile file(QStringLiteral(FSR_TEST_DATA "/handler_cases.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
  // A table that cannot be parsed gives an empty array. Without this check the loop would run zero
  // times and the test would pass.
  ASSERT_FALSE(cases.isEmpty());
  // Holds just the keys this table uses. An unknown key name makes at() throw, which GoogleTest
  // reports as a failure.
  const std::map<QString, Qt::Key> keys = {
      {"End", Qt::Key_End}, {"PageUp", Qt::Key_PageUp}, {"Space", Qt::Key_Space}};
  for (const QJsonValue& c : cases) {
    const std::string name = c["name"].toString().toStdString();
    SCOPED_TRACE(name);
    // Each row gets a new window, so its counts and focus do not depend on the rows before it.
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Looks a widget up by its object name, which is the name the table uses. It uses EXPECT
    // because ASSERT returns without a value and cannot stand in a lambda that returns a pointer.
    const auto widget = [&form](const QJsonValue& id) {
      QWidget* w = form.findChild<QWidget*>(id.toString());
      EXPECT_NE(w, nullptr) << id.toString().toStdString();
      return w;
    };
    // Start-up events must be finished before the counters are read, or their frames would be
    // charged to the action.
    QApplication::processEvents();
    const int runs = form.trajectory_runs(), frames = form.frames_drawn();
    // A row names one action: "slide" with a control and a position, "key" with a control and a
    // key name, or else "click" with a button. A member that is absent reads as undefined, so
    // isArray() is false and the next kind is tried.
    if (c["slide"].isArray()) {
      qobject_cast<QScrollBar*>(widget(c["slide"][0]))->setValue(c["slide"][1].toInt());
    } else if (c["key"].isArray()) {
      QWidget* target = widget(c["key"][0]);
      target->setFocus();
      QTest::keyClick(target, keys.at(c["key"][1].toString()));
    } else {
      qobject_cast<QAbstractButton*>(widget(c["click"]))->click();
    }
    // Lets a repaint requested by the action happen before counting, so a frame drawn twice would
    // show up in the difference.
    QApplication::processEvents();
    // A row that leaves out "runs" or "frames" expects 0, since toInt() gives 0 for an absent
    // member.
    EXPECT_EQ(form.trajectory_runs() - runs, c["runs"].toInt());
    EXPECT_EQ(form.frames_drawn() - frames, c["frames"].toInt());
    // "fields", "shown", "hidden" and "focus" are optional: an absent member gives an empty object
    // or array, or fails isString(), and nothing is checked for it.
    const QJsonObject fields = c["fields"].toObject();
    for (auto f = fields.begin(); f != fields.end(); ++f)
      EXPECT_EQ(qobject_cast<QLineEdit*>(widget(f.key()))->text(), f.value().toString());
    for (const QJsonValue& id : c["shown"].toArray())
      EXPECT_TRUE(widget(id)->isVisible()) << id.toString().toStdString();
    for (const QJsonValue& id : c["hidden"].toArray())
      EXPECT_FALSE(widget(id)->isVisible()) << id.toString().toStdString();
    if (c["focus"].isString()) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), c["focus"].toString());
    }
  }
}

// Every widget shows what the model holds: positions, ticks, texts and
// visibility, control by control of the design.
void ExpectWidgetsMirrorTheModel(const TForm1& form, const char* step) {
  // The design and the arrays of the state share one index: entry i of value, visible and text
  // belongs to the control at design[i]. The object name links that entry to its widget.
  const auto design = app::Form1Design();
  const app::FormState& s = form.model().state();
  // Entry 0 of the design is not compared.
  for (std::size_t i = 1; i < design.size(); ++i) {
    // The length is passed along, so the name needs no terminating zero.
    const QString name = QString::fromUtf8(design[i].name.data(), design[i].name.size());
    const QWidget* w = form.findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    SCOPED_TRACE(std::string(step) + ": " + name.toStdString());
    // Uses isHidden() and not isVisible(): a child of a hidden panel is not visible, yet its own
    // hidden flag can be off. The model keeps the flag of each control by itself, so that is the
    // one to compare.
    EXPECT_EQ(w->isHidden(), !s.visible[i]);
    if (auto* bar = qobject_cast<const QScrollBar*>(w)) {
      EXPECT_EQ(bar->value(), s.value[i]);
    }
    // Ordinary push buttons are abstract buttons too but carry no tick, so isCheckable() leaves
    // them out. For boxes and radio buttons any value other than 0 means ticked.
    if (auto* box = qobject_cast<const QAbstractButton*>(w); box && box->isCheckable()) {
      EXPECT_EQ(box->isChecked(), s.value[i] != 0);
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
      EXPECT_EQ(edit->text().toStdString(), s.text[i]);
    }
  }
}

// What the user does with the widgets reaches the model, and what the model
// then holds (including what nested handlers changed) shows in the widgets.
TEST_F(Form1Test, WidgetsMirrorTheModelAfterEveryUserAction) {
  ExpectWidgetsMirrorTheModel(*form, "start");
  // The steps run on one window and build on each other. The y axis box can be clicked only after
  // the coordinate system is on, because it is hidden before that. The inputs vary on purpose:
  // positions set directly, a page step through the slider's own action, and mouse clicks.
  const struct {
    const char* step;
    std::function<void(TForm1&)> act;
  } walk[] = {
      {"voltage", [](TForm1& f) { f.ScrollBar(app::Id::VoltageSlider)->setValue(300); }},
      {"current",
       [](TForm1& f) {
         f.ScrollBar(app::Id::CurrentSlider)->triggerAction(QAbstractSlider::SliderPageStepSub);
       }},
      {"angle", [](TForm1& f) { f.ScrollBar(app::Id::AngleSlider)->setValue(-15); }},
      {"coordinate system", [](TForm1& f) { Click(f.CheckBox(app::Id::AxesBox)); }},
      {"y axis off", [](TForm1& f) { Click(f.CheckBox(app::Id::YAxisBox)); }},
      {"coordinate system off", [](TForm1& f) { Click(f.CheckBox(app::Id::AxesBox)); }},
      {"coordinate system again", [](TForm1& f) { Click(f.CheckBox(app::Id::AxesBox)); }},
      {"beam width", [](TForm1& f) { Click(f.RadioButton(app::Id::BeamWidth4)); }},
      {"cube off", [](TForm1& f) { Click(f.CheckBox(app::Id::CubeBox)); }},
      {"view", [](TForm1& f) { f.ScrollBar(app::Id::RotYSlider)->setValue(33); }},
      {"view to zero", [](TForm1& f) { Click(f.Button(app::Id::ViewZero)); }},
      {"current to zero", [](TForm1& f) { Click(f.Button(app::Id::CurrentZero)); }},
      {"angle to zero", [](TForm1& f) { Click(f.Button(app::Id::AngleZero)); }},
      {"info", [](TForm1& f) { Click(f.Button(app::Id::InfoButton)); }},
      {"coil data", [](TForm1& f) { Click(f.Button(app::Id::CoilsButton)); }},
      {"info again", [](TForm1& f) { Click(f.Button(app::Id::InfoButton)); }},
      {"simulation", [](TForm1& f) { Click(f.Button(app::Id::InfoBackButton)); }},
  };
  for (const auto& w : walk) {
    w.act(*form);
    QApplication::processEvents();
    // Comparing after each step, not just at the end, makes the failure name the action after
    // which window and model parted.
    ExpectWidgetsMirrorTheModel(*form, w.step);
  }
  const app::Form1Model& m = form->model();
  // What the walk leaves behind: the voltage keeps 300, while current, angle and the y view went
  // to other values and were then reset to 0 by their buttons.
  EXPECT_EQ(form->Edit(app::Id::VoltageEdit)->text(), "300");
  EXPECT_EQ(form->Edit(app::Id::CurrentEdit)->text(), "0");
  EXPECT_EQ(form->Edit(app::Id::AngleEdit)->text(), "0");
  EXPECT_EQ(form->Edit(app::Id::RotYEdit)->text(), "0");
  // The coordinate system was clicked three times, so it ends switched on with its boxes visible.
  // The y axis tick, cleared in between, has survived being hidden.
  EXPECT_TRUE(form->CheckBox(app::Id::XAxisBox)->isVisible());
  EXPECT_FALSE(form->CheckBox(app::Id::YAxisBox)->isChecked());
  EXPECT_EQ(m.SelectedBeamWidth(), 4);
  EXPECT_EQ(m.world().state.switches.BeamWidth, 4);
  EXPECT_FALSE(m.world().state.switches.CubeVisible);
  EXPECT_EQ(m.page(), app::Page::Simulation);
  EXPECT_FALSE(form->Panel(app::Id::PagePanel)->isVisible());
}

// Locales whose own minus sign is not the hyphen-minus (Swedish, Finnish,
// Norwegian) show the same minus as the integer fields beside them.
TEST_F(Form1Test, EveryFieldShowsTheSameMinus) {
  for (const QLocale& locale :
       {QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Finnish, QLocale::Finland),
        QLocale(QLocale::NorwegianBokmal, QLocale::Norway)}) {
    QLocale::setDefault(locale);
    // Built inside the loop, after the locale is set, because each window takes its number format
    // from the default locale at that time.
    TForm1 window;
    window.ScrollBar(app::Id::CurrentSlider)->setValue(-250);
    window.ScrollBar(app::Id::AngleSlider)->setValue(-15);
    // The text is compared as UTF-8 bytes, so a typographic minus would not match the hyphen-minus
    // expected here, even if the two look alike on screen.
    EXPECT_EQ(window.Edit(app::Id::CurrentEdit)->text().toStdString(), "-0,25")
        << locale.name().toStdString();
    EXPECT_EQ(window.Edit(app::Id::AngleEdit)->text().toStdString(), "-1,5")
        << locale.name().toStdString();
    // The whole-number field is not touched: -16 is its starting value and serves as the pattern
    // for the other two.
    EXPECT_EQ(window.Edit(app::Id::RotYEdit)->text().toStdString(), "-16")
        << locale.name().toStdString();
  }
}

// The sizes are read from the pixmaps, not from the labels, so a picture that failed to load would
// fail here with size 0 by 0. Of the credit text only the beginning is fixed.
TEST_F(Form1Test, PicturesHaveTheirSizes) {
  EXPECT_EQ(form->Label(app::Id::InfoPage)->pixmap().size(), QSize(617, 617));
  EXPECT_EQ(form->Label(app::Id::CoilsPage)->pixmap().size(), QSize(617, 616));
  EXPECT_EQ(form->Label(app::Id::CreditPicture)->pixmap().size(), QSize(16, 14));
  EXPECT_TRUE(form->Label(app::Id::Credit)->text().startsWith("Fadenstrahlrohr "));
}

TEST_F(Form1Test, ArrowKeysOnTheFirstFocusTurnTheView) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar(app::Id::RotXSlider)->setFocus();
  // The key goes to whatever has the focus, not to the slider by name, so the test also shows that
  // the slider really took it. Down raises the value by one, from 7 to 8, and PageDown by five, to
  // 13.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(form->ScrollBar(app::Id::RotXSlider)->value(), 8);
  EXPECT_EQ(form->Edit(app::Id::RotXEdit)->text(), "8");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(form->ScrollBar(app::Id::RotXSlider)->value(), 13);
}

// The keys on every slider, from the table the browser edition's test reads
// too: both faces move a slider the same way.
TEST_F(Form1Test, SliderKeysMoveAsInTheBrowser) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QFile file(QStringLiteral(FSR_TEST_DATA "/slider_keys.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
  ASSERT_FALSE(cases.isEmpty());
  const std::map<QString, Qt::Key> keys = {
      {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}, {"ArrowUp", Qt::Key_Up},
      {"ArrowDown", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp},    {"PageDown", Qt::Key_PageDown},
      {"Home", Qt::Key_Home},      {"End", Qt::Key_End},
  };
  for (const QJsonValue& c : cases) {
    const QString name = c["bar"].toString();
    auto* bar = form->findChild<QScrollBar*>(name);
    ASSERT_NE(bar, nullptr) << name.toStdString();
    // The starting position comes from the row, so a row does not depend on where the previous key
    // left the slider.
    bar->setValue(c["from"].toInt());
    bar->setFocus();
    QString key = c["key"].toString();
    const bool shift = key.startsWith(QStringLiteral("Shift+"));
    // Removes the six characters of "Shift+", so that "Shift+ArrowUp" is looked up as "ArrowUp"
    // and the modifier is sent separately. The message below takes the full name from the table
    // again.
    if (shift) key.remove(0, 6);
    QTest::keyClick(bar, keys.at(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    const std::string what = name.toStdString() + " at " + std::to_string(c["from"].toInt()) +
                             ", " + c["key"].toString().toStdString();
    EXPECT_EQ(bar->value(), c["to"].toInt()) << what;
    // The model is checked as well as the widget: a bar that moved without telling the model would
    // pass the line above.
    EXPECT_EQ(form->model().Position(name.toStdString()), c["to"].toInt()) << what;
  }
}

TEST_F(Form1Test, TabWalksTheControlsInTheDesignedOrder) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar(app::Id::RotXSlider)->setFocus();
  // One full round: it starts at the x view slider and the last entry is that slider again. The
  // axis boxes are missing because they are hidden at the start, and the radio buttons count as
  // one stop, the ticked one.
  const QWidget* expected[] = {
      form->ScrollBar(app::Id::RotYSlider),    form->Button(app::Id::ViewZero),
      form->Edit(app::Id::RotXEdit),           form->Edit(app::Id::RotYEdit),
      form->CheckBox(app::Id::AxesBox),        form->CheckBox(app::Id::CubeBox),
      form->RadioButton(app::Id::BeamWidth2),  form->CheckBox(app::Id::CoilsBox),
      form->ScrollBar(app::Id::VoltageSlider), form->ScrollBar(app::Id::CurrentSlider),
      form->ScrollBar(app::Id::AngleSlider),   form->Edit(app::Id::VoltageEdit),
      form->Edit(app::Id::CurrentEdit),        form->Edit(app::Id::AngleEdit),
      form->Button(app::Id::AngleZero),        form->Button(app::Id::CurrentZero),
      form->Button(app::Id::InfoButton),       form->Button(app::Id::EndButton),
      form->Button(app::Id::CoilsButton),      form->Button(app::Id::LogButton),
      form->ScrollBar(app::Id::RotXSlider),
  };
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // ASSERT stops at the first wrong stop. After that the remaining entries would all be compared
    // one place off.
    ASSERT_EQ(QApplication::focusWidget(), next)
        << "got " << QApplication::focusWidget()->objectName().toStdString() << ", wanted "
        << next->objectName().toStdString();
  }
}

// Everything with the keyboard alone: Tab to a control, then its keys.
TEST_F(Form1Test, TheWholeWindowWorksByKeyboardAlone) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar(app::Id::RotXSlider)->setFocus();
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  const auto tab_to = [&](QWidget* target) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
      press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target) << target->objectName().toStdString();
  };
  press(Qt::Key_Down);  // the view slider about x stands upright
  EXPECT_EQ(form->Edit(app::Id::RotXEdit)->text(), "8");
  press(Qt::Key_PageDown);
  EXPECT_EQ(form->Edit(app::Id::RotXEdit)->text(), "13");
  press(Qt::Key_End);
  EXPECT_EQ(form->ScrollBar(app::Id::RotXSlider)->value(),
            form->ScrollBar(app::Id::RotXSlider)->maximum());
  tab_to(form->Button(app::Id::ViewZero));
  press(Qt::Key_Return);  // "0"
  EXPECT_EQ(form->Edit(app::Id::RotXEdit)->text(), "0");
  tab_to(form->CheckBox(app::Id::AxesBox));
  press(Qt::Key_Space);
  EXPECT_TRUE(form->model().world().state.switches.AxesVisible);
  tab_to(form->RadioButton(app::Id::BeamWidth2));
  press(Qt::Key_Right);
  EXPECT_EQ(form->model().world().state.switches.BeamWidth, 3);
  tab_to(form->ScrollBar(app::Id::VoltageSlider));
  press(Qt::Key_Home);
  EXPECT_EQ(form->Edit(app::Id::VoltageEdit)->text(), "10");
  press(Qt::Key_PageUp);  // a value rises with Page Up
  EXPECT_EQ(form->Edit(app::Id::VoltageEdit)->text(), "15");
  tab_to(form->Button(app::Id::CurrentZero));
  press(Qt::Key_Enter);  // "Null"
  EXPECT_EQ(form->Edit(app::Id::CurrentEdit)->text(), "0");
  tab_to(form->Button(app::Id::InfoButton));
  press(Qt::Key_Return);  // "Info"
  EXPECT_EQ(form->model().page(), app::Page::Information);
  // The keyboard stays where it was: on "Simulation", shown in its place.
  EXPECT_EQ(QApplication::focusWidget(), form->Button(app::Id::InfoBackButton));
  press(Qt::Key_Escape);
  EXPECT_EQ(form->model().page(), app::Page::Simulation);
  EXPECT_EQ(QApplication::focusWidget(), form->Button(app::Id::InfoButton));
  tab_to(form->Button(app::Id::LogButton));
  press(Qt::Key_Space);
  EXPECT_TRUE(form->model().state().log_open);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Button(app::Id::EndButton)->setFocus();
  press(Qt::Key_Return);  // "ENDE", nothing unsaved
  EXPECT_FALSE(form->isVisible());
}

// Ctrl+K switches the high-contrast view and back: the white captions on the
// light grey group turn black; the picture stays as it was.
TEST_F(Form1Test, CtrlKSwitchesTheHighContrastView) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar(app::Id::VoltageSlider)->setFocus();
  // Reads the colour from the widget's palette rather than from pixels, so font rendering has no
  // influence on the result.
  const auto caption = [&](const char* name) {
    return form->findChild<QWidget*>(name)->palette().color(QPalette::WindowText);
  };
  // Taken before the switch as the reference. QImage compares pixel by pixel, so any change that
  // the contrast view made to the picture would show.
  const QImage picture = form->grab(form->PaintBox()->geometry()).toImage();
  EXPECT_EQ(caption("CheckBox1"), QColor(Qt::white));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(form->model().state().high_contrast);
  EXPECT_EQ(caption("CheckBox1"), QColor(Qt::black));
  EXPECT_EQ(caption("RadioButton2"), QColor(Qt::black));
  EXPECT_EQ(caption("Label8"), QColor(Qt::white));  // white on dark grey reads well already
  EXPECT_EQ(form->grab(form->PaintBox()->geometry()).toImage(), picture);
  QTest::mouseClick(form->Button(app::Id::InfoButton),
                    Qt::LeftButton);  // the view stays while pages change
  EXPECT_EQ(caption("CheckBox1"), QColor(Qt::black));
  QTest::mouseClick(form->Button(app::Id::InfoBackButton), Qt::LeftButton);
  EXPECT_EQ(caption("CheckBox1"), QColor(Qt::black));
  form->Edit(app::Id::VoltageEdit)->setFocus();  // a field does not keep the key for itself
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_FALSE(form->model().state().high_contrast);
  EXPECT_EQ(caption("CheckBox1"), QColor(Qt::white));
}

// The texts of a context menu, without accelerator marks and shortcuts.
QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    // A separator is an action too, but it is no entry the user can read.
    if (action->isSeparator()) continue;
    // Reduces an entry to its plain words: "&Undo", a tab and "Ctrl+Z" become "Undo". Without this
    // the entries would not match the list of English texts, and an untranslated one would go
    // unnoticed.
    texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

// A scroll bar's menu runs modally inside its context-menu event: its texts
// are read while it is open.
QStringList ScrollBarMenu(QScrollBar* bar) {
  QStringList texts;
  // Has to be set up before the event is sent, because sendEvent does not return while the menu is
  // open. The menu's own event loop runs the timer, which reads the texts and closes the menu, and
  // only then does control come back here. If no menu opened, the list stays empty.
  QTimer::singleShot(0, [&texts] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      texts = Texts(*menu);
      menu->close();
    }
  });
  const QPoint at(bar->width() / 2, bar->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
  QApplication::sendEvent(bar, &event);
  return texts;
}

// Qt's own texts appear in German like the window's: the menus of the text
// fields and of both kinds of scroll bar keep no English entry.
TEST_F(Form1Test, ContextMenusAreGerman) {
  // Must come before the menus are made, since their texts are looked up when the entries are
  // created.
  ASSERT_TRUE(ui::InstallGermanQtTexts(*QCoreApplication::instance()));
  // Names from text fields and from scroll bars in both directions stand in one list, so the same
  // search serves all three menus.
  const QStringList english = {"Undo",        "Redo",      "Cut",          "Copy",
                               "Paste",       "Delete",    "Select All",   "Scroll here",
                               "Left edge",   "Top",       "Right edge",   "Bottom",
                               "Page left",   "Page up",   "Page right",   "Page down",
                               "Scroll left", "Scroll up", "Scroll right", "Scroll down"};
  // The caller owns a menu made by createStandardContextMenu(), hence the unique_ptr.
  const std::unique_ptr<QMenu> field(form->Edit(app::Id::CurrentEdit)->createStandardContextMenu());
  const QStringList menus[] = {Texts(*field),
                               ScrollBarMenu(form->ScrollBar(app::Id::CurrentSlider)),
                               ScrollBarMenu(form->ScrollBar(app::Id::RotXSlider))};
  for (const QStringList& texts : menus) {
    // An empty list contains no English entry and would pass the loop below, so a menu that did
    // not open has to fail here.
    ASSERT_GE(texts.size(), 2) << "menu not opened";
    for (const QString& text : texts)
      EXPECT_FALSE(english.contains(text)) << text.toStdString();
  }
  // The absence of English is not enough on its own. These two lines ask for one known German
  // entry from the field's menu and one from a scroll bar's, following the order of the array
  // above.
  EXPECT_TRUE(menus[0].contains("Kopieren")) << menus[0].join(", ").toStdString();
  EXPECT_TRUE(menus[1].contains("Hierher scrollen")) << menus[1].join(", ").toStdString();
}

// No log is open here, so the window closes at once without a question.
TEST_F(Form1Test, EndClosesTheWindow) {
  Click(form->Button(app::Id::EndButton));
  EXPECT_FALSE(form->isVisible());
}

// The control with the keyboard has a ring of 2 black pixels inside 2 white
// ones, which stands out on the window's dark ground, its grey groups and
// the log's light one; it follows the keyboard.
TEST_F(Form1Test, TheFocusedControlHasARingOfTwoColours) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (const app::Id id : {app::Id::VoltageSlider, app::Id::RotXSlider}) {
    QWidget* control = form->Widget(id);
    control->setFocus();
    QApplication::processEvents();
    // The ring is a sibling of the control, not its child, because it reaches beyond the control's
    // edges. It is looked up again for each control under that control's own parent.
    auto* ring = control->parentWidget()->findChild<QWidget*>(QStringLiteral("FocusRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // Four pixels on each side make room for two white and two black ones. A control 100 pixels
    // wide has a ring 108 wide.
    EXPECT_EQ(ring->geometry(), control->geometry().adjusted(-4, -4, 4, 4));
    const QImage image = ring->grab().toImage();
    // The middle row crosses only the left and right sides, so the corners and the horizontal
    // edges do not matter.
    const int middle = image.height() / 2;
    for (int x : {0, 1})
      EXPECT_EQ(image.pixelColor(x, middle), QColor(Qt::white)) << x;
    for (int x : {2, 3})
      EXPECT_EQ(image.pixelColor(x, middle), QColor(Qt::black)) << x;
    // Mirrors the left side: the last column is white and the third from the right is black.
    EXPECT_EQ(image.pixelColor(image.width() - 1, middle), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() - 3, middle), QColor(Qt::black));
  }
}

}  // namespace
}  // namespace fsr
