#include "ui/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "ui/paint_box.h"

namespace fsr {
namespace {

class Form1Test : public ::testing::Test {
 protected:
  Form1Test() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
  }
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
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  std::unique_ptr<TForm1> form;
};

TEST_F(Form1Test, StartsWithTheDesignedValuesAndOneRebuild) {
  EXPECT_EQ(form->windowTitle().toStdString(), "Das Fadenstrahlrohr zur e/m-Bestimmung      ");
  EXPECT_EQ(form->Edit1->text(), "250");
  EXPECT_EQ(form->Edit2->text(), "1.1");
  EXPECT_EQ(form->Edit3->text(), "0");
  EXPECT_EQ(form->Edit7->text(), "7");
  EXPECT_EQ(form->Edit8->text(), "-16");
  for (QCheckBox* axis : {form->CheckBox2, form->CheckBox3, form->CheckBox4}) {
    EXPECT_TRUE(axis->isChecked());
    EXPECT_FALSE(axis->isVisible());
  }
  EXPECT_FALSE(form->CheckBox1->isChecked());
  EXPECT_TRUE(form->CheckBox5->isChecked());
  EXPECT_FALSE(form->CheckBox6->isChecked());
  EXPECT_TRUE(form->RadioButton2->isChecked());
  EXPECT_FALSE(form->Panel4->isVisible());
  EXPECT_EQ(form->world().state.SampleCount, 6666);
  // Window creation runs the trajectory once, the first show rebuilds once;
  // a later activation does not rebuild again.
  EXPECT_EQ(form->trajectory_runs(), 2);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_EQ(form->trajectory_runs(), 2);
  EXPECT_EQ(form->focusWidget(), form->ScrollBar1);
  // The first frame is complete: the arrow is filled.
  EXPECT_EQ(form->frame().at(300, 300), kArrowFill);
  EXPECT_EQ(form->width(), 1018);
  EXPECT_EQ(form->height(), 763);
}

TEST_F(Form1Test, GermanLocaleShowsADecimalComma) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TForm1 german;
  EXPECT_EQ(german.Edit2->text(), "1,1");
  german.ScrollBar5->setValue(-15);
  EXPECT_EQ(german.Edit3->text(), "-1,5");
  german.ScrollBar3->setValue(-250);
  EXPECT_EQ(german.Edit2->text(), "-0,25");
}

struct HandlerCase {
  const char* name;
  std::function<void(TForm1&)> action;
  int trajectory_runs;
  int frames;
  friend void PrintTo(const HandlerCase& c, std::ostream* out) { *out << c.name; }
};

class HandlerTest : public Form1Test, public ::testing::WithParamInterface<HandlerCase> {};

// Apparatus changes recompute the trajectory before the frame; view and
// display changes only draw; a repaint our own frame asked for draws nothing.
TEST_P(HandlerTest, RecomputesOrRedrawsAsDesigned) {
  const HandlerCase& c = GetParam();
  const auto [runs, frames] = Count([&] { c.action(*form); });
  EXPECT_EQ(runs, c.trajectory_runs);
  EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HandlerTest,
    ::testing::Values(
        HandlerCase{"ViewAboutX", [](TForm1& f) { f.ScrollBar1->setValue(30); }, 0, 1},
        HandlerCase{"ViewLeftRight", [](TForm1& f) { f.ScrollBar2->setValue(40); }, 0, 1},
        HandlerCase{"SameViewAgain", [](TForm1& f) { f.ScrollBar1->setValue(7); }, 0, 0},
        HandlerCase{"ViewReset", [](TForm1& f) { f.Button3->click(); }, 0, 2},
        HandlerCase{"Voltage", [](TForm1& f) { f.ScrollBar4->setValue(300); }, 1, 1},
        HandlerCase{"Current", [](TForm1& f) { f.ScrollBar3->setValue(-2000); }, 1, 1},
        HandlerCase{"GunAngle", [](TForm1& f) { f.ScrollBar5->setValue(450); }, 1, 1},
        HandlerCase{"CurrentToZero", [](TForm1& f) { f.Button5->click(); }, 1, 2},
        HandlerCase{"AngleAlreadyZero", [](TForm1& f) { f.Button4->click(); }, 0, 1},
        HandlerCase{"Axes", [](TForm1& f) { f.CheckBox1->click(); }, 0, 1},
        HandlerCase{"Cube", [](TForm1& f) { f.CheckBox5->click(); }, 0, 1},
        HandlerCase{"Coils", [](TForm1& f) { f.CheckBox6->click(); }, 0, 1},
        HandlerCase{"BeamWidth", [](TForm1& f) { f.RadioButton5->click(); }, 0, 1},
        HandlerCase{"SameBeamWidth", [](TForm1& f) { f.RadioButton2->click(); }, 0, 0},
        HandlerCase{"InfoPage", [](TForm1& f) { f.Button1->click(); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Test, ResettingTheViewWhenAlreadyAtZeroDoesNothing) {
  form->ScrollBar1->setValue(0);
  form->ScrollBar2->setValue(0);
  EXPECT_EQ(Count([&] { form->Button3->click(); }), std::make_pair(0, 0));
  form->ScrollBar3->setValue(0);
  EXPECT_EQ(Count([&] { form->Button5->click(); }), std::make_pair(0, 1));  // only redraws
  EXPECT_EQ(form->world().state.B, 0.0L);
}

TEST_F(Form1Test, SlidersSetTheStateAndTheFields) {
  form->ScrollBar4->setValue(400);
  form->ScrollBar3->setValue(-5000);
  form->ScrollBar5->setValue(300);
  const SimState& s = form->world().state;
  EXPECT_EQ(s.U, 400);
  EXPECT_EQ(s.I, -5.0L);
  EXPECT_LT(s.B, 0.0L);
  EXPECT_EQ(form->Edit1->text(), "400");
  EXPECT_EQ(form->Edit2->text(), "-5");
  EXPECT_EQ(form->Edit3->text(), "30");
  form->RadioButton4->click();
  EXPECT_EQ(s.BeamWidth, 4);
  form->CheckBox5->click();
  EXPECT_FALSE(s.CubeVisible);
}

TEST_F(Form1Test, CoordinateSystemKeepsTheAxisTicks) {
  Click(form->CheckBox1);
  EXPECT_TRUE(form->world().state.AxesVisible);
  EXPECT_TRUE(form->CheckBox3->isVisible());
  Click(form->CheckBox3);
  EXPECT_FALSE(form->CheckBox3->isChecked());
  Click(form->CheckBox1);
  EXPECT_FALSE(form->world().state.AxesVisible);
  EXPECT_FALSE(form->CheckBox2->isVisible());
  EXPECT_FALSE(form->CheckBox3->isVisible());
  Click(form->CheckBox1);
  EXPECT_TRUE(form->CheckBox2->isChecked());
  EXPECT_FALSE(form->CheckBox3->isChecked());
  EXPECT_TRUE(form->CheckBox4->isChecked());
}

// Pages: which panel and picture are shown and which buttons offer the way.
struct PageState {
  bool panel, info, coils;  // Panel4 shown; Image1 or Image3 on top
  bool button1, button6, button7, button8;
};

PageState Read(const TForm1& f) {
  const bool panel = f.Panel4->isVisible();
  return {panel,
          panel && f.Image1->isVisible() && !f.Image3->isVisible(),
          panel && f.Image3->isVisible(),
          f.Button1->isVisible(),
          f.Button6->isVisible(),
          f.Button7->isVisible(),
          f.Button8->isVisible()};
}

bool operator==(const PageState& a, const PageState& b) {
  return a.panel == b.panel && a.info == b.info && a.coils == b.coils && a.button1 == b.button1 &&
         a.button6 == b.button6 && a.button7 == b.button7 && a.button8 == b.button8;
}

TEST_F(Form1Test, PagesSwitchLikeTheirButtonsSay) {
  const PageState simulation{false, false, false, true, false, true, false};
  const PageState information{true, true, false, false, true, true, false};
  const PageState coil_data{true, false, true, true, false, false, true};
  ASSERT_TRUE(Read(*form) == simulation);
  const struct {
    const char* step;
    QPushButton* button;
    PageState after;
  } walk[] = {
      {"simulation -> information", form->Button1, information},
      {"information -> simulation", form->Button6, simulation},
      {"simulation -> coil data", form->Button7, coil_data},
      {"coil data -> information", form->Button1, information},
      {"information -> coil data", form->Button7, coil_data},
      {"coil data -> simulation", form->Button8, simulation},
  };
  for (const auto& w : walk) {
    ASSERT_TRUE(w.button->isVisible()) << w.step;
    Click(w.button);
    EXPECT_TRUE(Read(*form) == w.after) << w.step;
  }
  // Info, Spulendaten, then the middle Simulation: the left button is Info.
  Click(form->Button1);
  Click(form->Button7);
  Click(form->Button8);
  EXPECT_TRUE(form->Button1->isVisible());
  EXPECT_FALSE(form->Button6->isVisible());
}

TEST_F(Form1Test, ApparatusStaysUsableWhileAPageIsShown) {
  Click(form->Button7);
  const auto [runs, frames] = Count([&] { form->ScrollBar3->setValue(2000); });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(form->Panel4->isVisible());
}

TEST_F(Form1Test, PicturesHaveTheirSizes) {
  EXPECT_EQ(form->Image1->pixmap().size(), QSize(617, 617));
  EXPECT_EQ(form->Image3->pixmap().size(), QSize(617, 616));
  EXPECT_EQ(form->Image2->pixmap().size(), QSize(16, 14));
  EXPECT_TRUE(form->Label8->text().startsWith("Fadenstrahlrohr "));
}

TEST_F(Form1Test, ArrowKeysOnTheFirstFocusTurnTheView) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar1->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(form->ScrollBar1->value(), 8);
  EXPECT_EQ(form->Edit7->text(), "8");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(form->ScrollBar1->value(), 13);
}

TEST_F(Form1Test, TabWalksTheControlsInTheDesignedOrder) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar1->setFocus();
  const QWidget* expected[] = {
      form->ScrollBar2, form->Button3,      form->Edit7,     form->Edit8,      form->CheckBox1,
      form->CheckBox5,  form->RadioButton2, form->CheckBox6, form->ScrollBar4, form->ScrollBar3,
      form->ScrollBar5, form->Edit1,        form->Edit2,     form->Edit3,      form->Button4,
      form->Button5,    form->Button1,      form->Button2,   form->Button7,    form->ScrollBar1,
  };
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next)
        << "got " << QApplication::focusWidget()->objectName().toStdString() << ", wanted "
        << next->objectName().toStdString();
  }
}

TEST_F(Form1Test, EndClosesTheWindow) {
  Click(form->Button2);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace fsr
