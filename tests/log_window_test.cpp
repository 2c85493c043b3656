// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's window beside the main window, as a person uses it.
#include "ui/log_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>
#include <csignal>
#include <memory>

#include "app/apply_settings.h"
#include "app/electron_motion.h"
#include "app/log_place.h"
#include "app/measurement_log.h"
#include "app/settings.h"
#include "scene/electron.h"
#include "ui/electron_panel.h"
#include "ui/form1.h"
#include "ui/log_chart.h"
#include "ui/setup_box.h"

namespace fsr {
namespace {

class LogWindowTest : public ::testing::Test {
 protected:
  LogWindowTest() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    form->Log->SetSaveFolderForTests(folder.path());
  }
  ~LogWindowTest() override { QLocale::setDefault(QLocale::system()); }

  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  QString Cell(int row, int column) const {
    return form->Log->table()->model()->index(row, column).data().toString();
  }
  int Rows() const { return form->Log->table()->model()->rowCount(); }
  // A table of cases the faces' tests share (tests/NAME); none where it
  // cannot be read.
  static QJsonArray Cases(const char* name) {
    QFile file(QStringLiteral(FSR_TEST_DATA "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).array();
  }
  void SetCurrentCell(int row, int column) const {
    QTableView* table = form->Log->table();
    table->setCurrentIndex(table->model()->index(row, column));
  }
  // Types into the diameter cell (or that of its own uncertainty, column 5)
  // as a person would: the editor, then Enter.
  void TypeDiameter(int row, const QString& text, int column = 4) {
    QTableView* table = form->Log->table();
    const QModelIndex cell = table->model()->index(row, column);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table commits the edit after the key, drops the editor, then hands
    // the text on.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  // Answers the question that is about to come up with the button captioned `answer`.
  static void AnswerNextQuestion(const QString& answer, QString* question,
                                 QString* detail = nullptr) {
    QTimer::singleShot(0, [answer, question, detail] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      *question = box->text();
      if (detail) *detail = box->informativeText();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == answer) b->click();
    });
  }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form;
};

TEST_F(LogWindowTest, TheButtonSitsInTheBarAndOpensTheLogBeside) {
  QPushButton* button = form->Button(app::Id::LogButton);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parentWidget(), form->Panel(app::Id::ButtonBar));
  EXPECT_EQ(button->geometry(), QRect(432, 12, 113, 33));
  EXPECT_EQ(button->text(), "Messprotokoll");
  EXPECT_TRUE(button->font().bold());
  EXPECT_FALSE(form->Log->isVisible());
  Click(button);
  ASSERT_TRUE(form->Log->isVisible());
  EXPECT_TRUE(form->Log->isWindow());
  EXPECT_EQ(form->Log->windowTitle(), "Messprotokoll – Fadenstrahlrohr");
  EXPECT_FALSE(form->Log->isModal());
  // Beside the main window where the screen has room, not on top of it.
  const QRect screen = form->screen()->availableGeometry();
  if (form->frameGeometry().right() + 8 + form->Log->width() <= screen.right()) {
    EXPECT_GT(form->Log->x(), form->frameGeometry().right());
  }
  // The simulation goes on with the log open.
  form->ScrollBar(app::Id::VoltageSlider)->setValue(300);
  EXPECT_EQ(form->Edit(app::Id::VoltageEdit)->text(), "300");
  EXPECT_TRUE(form->Log->isVisible());
  form->Log->close();
  EXPECT_FALSE(form->model().state().log_open);
  EXPECT_TRUE(form->isVisible());
}

// The plot's tick labels are all different: as many decimals as the
// ticks' step needs, for an empty plot as for one of measured rows.
TEST_F(LogWindowTest, ThePlotsTickLabelsDiffer) {
  Click(form->Button(app::Id::LogButton));
  const auto labels = [this] {
    const QChart* chart = form->Log->findChild<QChartView*>()->chart();
    QStringList all;
    for (const QAbstractAxis* a : chart->axes()) {
      const auto* axis = static_cast<const QValueAxis*>(a);
      const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
      QStringList ticks;
      for (int i = 0; i < axis->tickCount(); ++i)
        ticks << QString::asprintf(axis->labelFormat().toLatin1().constData(),
                                   axis->min() + i * step);
      EXPECT_EQ(ticks.removeDuplicates(), 0) << ticks.join(' ').toStdString();
      all << ticks;
    }
    return all;
  };
  EXPECT_TRUE(labels().contains("0.5")) << labels().join(' ').toStdString();
  Click(form->Log->take_button());
  TypeDiameter(0, "14,1");
  form->ScrollBar(app::Id::VoltageSlider)->setValue(200);
  Click(form->Log->take_button());
  TypeDiameter(1, "12,6");
  labels();
}

// The log fits a laptop's screen of 768 pixels (less a title bar and a
// panel) with everything shown: the electron on a helix with all its
// numbers and a row in the table.
TEST_F(LogWindowTest, TheLogFitsALaptopsScreen) {
  Click(form->Button(app::Id::LogButton));
  form->ScrollBar(app::Id::AngleSlider)->setValue(200);
  Click(form->Log->electron_panel()->shown_box());
  Click(form->Log->take_button());
  QApplication::processEvents();
  EXPECT_LE(form->Log->minimumSizeHint().height(), 768 - 60);
  // Placed, it ends on the screen.
  const QRect screen = form->screen()->availableGeometry();
  EXPECT_LE(form->Log->geometry().bottom(), screen.bottom());
}

// In its narrowest strip (beside the window on a projector of 1024 pixels)
// everything in the log fits its width: captions wrap, lists shorten, rows
// of buttons break; nothing is cut off at the right.
TEST_F(LogWindowTest, AtItsNarrowestNothingIsCutOff) {
  Click(form->Button(app::Id::LogButton));
  form->Log->resize(app::kNarrowLog, 700);
  QApplication::processEvents();
  auto* scroll = form->Log->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
  EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
}

TEST_F(LogWindowTest, RowsDiametersMessagesAndTheEvaluation) {
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  QTableView* table = form->Log->table();
  ASSERT_EQ(table->model()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 0), "250");
  EXPECT_EQ(Cell(0, 1), "1,1");
  EXPECT_EQ(Cell(0, 2), "0,7616");
  EXPECT_EQ(Cell(0, 4), "");
  TypeDiameter(0, "14,1");
  EXPECT_EQ(Cell(0, 4), "14,1");
  EXPECT_EQ(Cell(0, 5), "");  // the series' uncertainty of the diameter
  EXPECT_EQ(Cell(0, 6), "7,05");
  EXPECT_EQ(Cell(0, 7), "1,734");  // 500 V / (0.7616 mT * 7.05 cm)^2
  EXPECT_EQ(Cell(0, 9), "2,3");
  // A circle read less well has an uncertainty of its own: 2·0,5/14,1 makes
  // the largest part, √(0,004² + 0,0182² + 0,0709²) = 7,3 %.
  TypeDiameter(0, "0,5", 5);
  EXPECT_EQ(Cell(0, 5), "0,5");
  EXPECT_EQ(Cell(0, 9), "7,3");
  EXPECT_TRUE(Cell(0, 11).contains("größter Beitrag: Durchmesser"));
  TypeDiameter(0, "3", 5);
  EXPECT_TRUE(form->Log->message()->text().contains("keine Unsicherheit des Durchmessers"));
  EXPECT_EQ(Cell(0, 5), "0,5");  // refused, the old value stays
  TypeDiameter(0, "", 5);
  EXPECT_EQ(Cell(0, 9), "2,3");
  for (int time = 0; time < 2; ++time) {  // the same refusal twice says so twice
    TypeDiameter(0, "22");
    EXPECT_EQ(Cell(0, 4), "14,1");  // refused, the old value stays
    EXPECT_TRUE(form->Log->message()->text().contains("höchstens 20 cm"));
  }
  TypeDiameter(0, "zwei");
  EXPECT_TRUE(form->Log->message()->text().contains("keine Zahl"));

  // A second row at another voltage, its diameter measured by the program.
  form->ScrollBar(app::Id::VoltageSlider)->setValue(200);
  ASSERT_TRUE(form->Log->measure_button()->isEnabled());
  Click(form->Log->measure_button());
  ASSERT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(Cell(1, 0), "200");
  EXPECT_EQ(Cell(1, 4), "");  // the student's column stays the student's
  EXPECT_EQ(Cell(1, 10), "12,526");
  EXPECT_TRUE(form->Log->evaluation()->text().contains("Aus Zeile 1: e/m"));
  EXPECT_TRUE(form->Log->evaluation()->text().contains(
      "Mit dem Durchmesser des Programms (aus der Bahn, auf 0,001 cm genau) aus Zeile 2:"));
  TypeDiameter(1, "12,5");
  EXPECT_TRUE(form->Log->evaluation()->text().contains("Mittelwert aus 2 Zeilen (1, 2)"));
  EXPECT_TRUE(form->Log->evaluation()->text().contains("Steigung der Ausgleichsgeraden"));
  // A helix is marked.
  form->ScrollBar(app::Id::AngleSlider)->setValue(100);
  Click(form->Log->take_button());
  EXPECT_TRUE(Cell(2, 11).contains("Schraubenbahn"));
  EXPECT_FALSE(form->Log->measure_button()->isEnabled());  // leaves the bulb before one turn

  SetCurrentCell(2, 0);
  Click(form->Log->delete_button());
  EXPECT_EQ(table->model()->rowCount(), 2);
  Click(form->Log->copy_button());
  EXPECT_TRUE(QApplication::clipboard()->text().contains("\nU_a (V)\tI (A)"));
  EXPECT_TRUE(
      QApplication::clipboard()->text().contains("250\t1,1\t0,7616\t0\t14,1\t\t7,05\t1,734"));
}

// What a student may type wrong (tests/bad_readings.json, the model's and
// the page's cases too) into the real table: refused with the field's
// message, the cell back at the old diameter, or stored and shown exactly;
// never a crash, never "inf" in a cell, the evaluation or the plot.
TEST_F(LogWindowTest, BadReadingsAreRefusedOrStoredNeverInfinite) {
  const QJsonArray cases = Cases("bad_readings.json");
  ASSERT_FALSE(cases.isEmpty());
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  for (const QJsonValue& value : cases) {
    const QJsonObject c = value.toObject();
    const QString typed = c["typed"].toString();
    TypeDiameter(0, QStringLiteral("12,5"));
    TypeDiameter(0, typed);
    const QString message = form->Log->message()->text();
    if (c["stored"].isNull()) {
      EXPECT_EQ(Cell(0, 4), "12,5") << typed.toStdString();
      EXPECT_TRUE(message.contains(c["says"].toString())) << message.toStdString();
    } else {
      EXPECT_EQ(Cell(0, 4), c["shown"].toString()) << typed.toStdString();
      EXPECT_EQ(message, "") << typed.toStdString();
    }
    for (int column = 0; column < form->Log->table()->model()->columnCount(); ++column)
      EXPECT_FALSE(Cell(0, column).contains("inf")) << typed.toStdString();
    EXPECT_FALSE(form->Log->evaluation()->text().contains("inf")) << typed.toStdString();
  }
}

// The wheel turned to scroll the log scrolls it: a list or a number field
// that passes under the pointer takes the wheel only once it has the
// keyboard, and hands it on to the panel otherwise (an ignored wheel goes
// to the parent; Qt propagates only a real one, so that part is seen in the
// window, not here).
TEST_F(LogWindowTest, TheWheelScrollsTheLogNotTheListsInIt) {
  Click(form->Button(app::Id::LogButton));
  SetupBox& setup = *form->Log->setup_box();
  const auto wheel = [](QWidget* on) {
    const QPointF middle(on->width() / 2.0, on->height() / 2.0);
    QWheelEvent event(middle, on->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(on, &event);
    return event.isAccepted();
  };
  auto* method = qobject_cast<QComboBox*>(setup.control("method"));
  auto* du = qobject_cast<QAbstractSpinBox*>(setup.control("du"));
  ASSERT_NE(method, nullptr);
  ASSERT_NE(du, nullptr);
  const int chosen = method->currentIndex();
  const QString volts = du->text();
  EXPECT_FALSE(wheel(method));
  EXPECT_FALSE(wheel(du));
  EXPECT_EQ(method->currentIndex(), chosen);
  EXPECT_EQ(du->text(), volts);
  EXPECT_EQ(form->model().log().uncertainty(), app::UncertaintySetup{});
  QApplication::setActiveWindow(form->Log);
  method->setFocus();
  ASSERT_TRUE(method->hasFocus());
  EXPECT_TRUE(wheel(method));
  EXPECT_NE(method->currentIndex(), chosen);
}

// The desktop keeps its rows as the page does: a window killed (SIGKILL,
// as a crash or a lost display ends it) with a typed row loses nothing; the
// next window offers it back, opens the log with it, and is the only one to
// offer it; a window that quits removes what it kept.
TEST_F(LogWindowTest, AKilledWindowsRowsAreOfferedBack) {
  // The window that is killed runs in a process of its own, started afresh
  // (its own application, this test run again up to the window's end),
  // which finds the folder here.
  QTemporaryDir state;
  if (qEnvironmentVariableIsEmpty("FSR_TEST_STATE"))
    qputenv("FSR_TEST_STATE", state.path().toUtf8());
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        form->KeepRowsIn(qgetenv("FSR_TEST_STATE").toStdString());
        Click(form->Button(app::Id::LogButton));
        Click(form->Log->take_button());
        TypeDiameter(0, "14,1");
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  qunsetenv("FSR_TEST_STATE");

  TForm1 next;
  next.show();
  next.KeepRowsIn(state.path().toStdString());
  QString question;
  AnswerNextQuestion("Wiederherstellen", &question);
  next.OfferKeptRows();
  EXPECT_EQ(question, "Ungespeicherte Messreihe wiederherstellen?");
  ASSERT_EQ(next.model().log().rows().size(), 1u);
  EXPECT_EQ(next.model().log().rows()[0].diameter_cm, 14.1);
  EXPECT_TRUE(next.model().state().log_open);
  EXPECT_TRUE(next.model().log().unsaved());
  {
    TForm1 third;
    third.KeepRowsIn(state.path().toStdString());
    question.clear();
    third.OfferKeptRows();  // nothing to offer: no question comes
    EXPECT_EQ(question, "");
    EXPECT_TRUE(third.model().log().rows().empty());
  }
  AnswerNextQuestion("Verwerfen", &question);
  next.close();
  EXPECT_EQ(question, "Messprotokoll verwerfen?");
  const QStringList left = QDir(state.path() + "/").entryList(QDir::Files | QDir::Hidden);
  EXPECT_TRUE(left.filter(QStringLiteral(".rows")).isEmpty()) << left.join(' ').toStdString();
}

// The log without a mouse: opened from its button, a reading taken with
// Enter, a diameter typed into the table, the row deleted with Delete, the
// log closed with Escape.
// A long refused entry is quoted short: the window keeps its width.
// A test's settings hide in the desktop's log what they hide in the page:
// no "Durchmesser messen", no results' columns, no evaluation and no plot,
// no field, no electron numbers; nothing of it is visible, so no screen
// reader is given it. The same log without them shows every piece.
TEST_F(LogWindowTest, ATestHidesTheEvaluationTheMeasuringAndTheField) {
  const auto lesson = [this](TForm1& window, const char* hide) {
    window.Act([hide](app::Form1Model& m) {
      app::GivenSettings given;
      if (*hide) given.Set(*app::FindSetting("hide"), std::string(hide));
      given.Set(*app::FindSetting("electron-at"), 100);
      app::ApplySettings(m, given);
    });
    Click(window.Button(app::Id::LogButton));
    Click(window.Log->take_button());
    QApplication::processEvents();
    QStringList seen;
    for (const QWidget* w : window.Log->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (const auto* label = qobject_cast<const QLabel*>(w)) seen << label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(w)) seen << button->text();
      if (const auto* box = qobject_cast<const QComboBox*>(w)) seen << box->currentText();
    }
    QTableView* table = window.Log->table();
    for (int c = 0; c < table->model()->columnCount(); ++c) {
      if (!table->isColumnHidden(c))
        seen << table->model()->headerData(c, Qt::Horizontal).toString();
    }
    return seen.join(QLatin1Char('\n'));
  };
  TForm1 plain_window;
  plain_window.show();
  const QString plain = lesson(plain_window, "");
  const QString test = lesson(*form, "evaluation,measure,electron,coils");
  TypeDiameter(0, "14,1");
  for (const char* word :
       {"Durchmesser messen", "Auswertung", "e/m (10¹¹ C/kg)", "B (mT)", "d Programm", "T = "}) {
    EXPECT_TRUE(plain.contains(QString::fromUtf8(word))) << word << " shown\n"
                                                         << plain.toStdString();
    EXPECT_FALSE(test.contains(QString::fromUtf8(word))) << word << " hidden\n"
                                                         << test.toStdString();
  }
  QTableView* table = form->Log->table();
  EXPECT_EQ(Cell(0, 7), "");  // e/m
  EXPECT_EQ(Cell(0, 2), "");  // B
  EXPECT_EQ(Cell(0, 4), "14,1");
  EXPECT_TRUE(table->isColumnHidden(7));
  EXPECT_FALSE(form->Log->findChild<QChartView*>()->isVisible());
}

TEST_F(LogWindowTest, ALongRefusedEntryLeavesTheWindowsWidth) {
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  QApplication::processEvents();
  const int width = form->Log->width();
  TypeDiameter(0, QString(400, QLatin1Char('x')));
  QApplication::processEvents();
  // The field takes no more than a diameter needs; the message quotes that.
  EXPECT_TRUE(form->Log->message()->text().contains(
      QStringLiteral("„") + QString(app::kLongestDiameterText, QLatin1Char('x')) +
      QStringLiteral("“")))
      << form->Log->message()->text().toStdString();
  EXPECT_LT(form->Log->message()->text().size(), 200);
  EXPECT_EQ(form->Log->width(), width);
}

TEST_F(LogWindowTest, TheLogWorksByKeyboardAlone) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Button(app::Id::LogButton)->setFocus();
  QTest::keyClick(form->Button(app::Id::LogButton), Qt::Key_Space);
  ASSERT_TRUE(form->Log->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Log));
  QApplication::processEvents();
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  QTableView* table = form->Log->table();
  ASSERT_EQ(QApplication::focusWidget(), form->Log->take_button());
  press(Qt::Key_Return);
  ASSERT_EQ(table->model()->rowCount(), 1);
  for (int i = 0; i < 10 && QApplication::focusWidget() != table; ++i)
    press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), table);
  SetCurrentCell(0, 0);
  for (int i = 0; i < 4; ++i)
    press(Qt::Key_Right);  // on to the diameter
  ASSERT_EQ(table->currentIndex().column(), 4);
  press(Qt::Key_F2);
  QTest::keyClicks(QApplication::focusWidget(), "12,5");
  press(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Cell(0, 4), "12,5");
  QApplication::setActiveWindow(form->Log);
  table->setFocus();
  press(Qt::Key_Delete);
  EXPECT_EQ(table->model()->rowCount(), 0);
  press(Qt::Key_Escape);
  EXPECT_FALSE(form->Log->isVisible());
  EXPECT_FALSE(form->model().state().log_open);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), form->Button(app::Id::LogButton));
}

// A diameter typed into a row whose editor closes only because the row is
// deleted reaches the model after the deletion: it is dropped, neither
// given to the row that moved up nor to a row that is gone.
TEST_F(LogWindowTest, AnEditCutShortByADeletionIsDropped) {
  Click(form->Button(app::Id::LogButton));
  for (int volts : {200, 300}) {
    form->Act([&](app::Form1Model& m) { m.MoveScrollBar("ScrollBar4", volts); });
    Click(form->Log->take_button());
  }
  QTableView* table = form->Log->table();
  ASSERT_EQ(table->model()->rowCount(), 2);
  const QModelIndex cell = table->model()->index(0, 4);
  table->setCurrentIndex(cell);
  table->edit(cell);
  auto* editor = table->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "9");
  form->Act([](app::Form1Model& m) { m.DeleteMeasurement(0); });
  QApplication::processEvents();
  ASSERT_EQ(form->model().log().rows().size(), 1u);
  EXPECT_EQ(Cell(0, 0), "300");
  EXPECT_EQ(Cell(0, 4), "");
}

TEST_F(LogWindowTest, SavingWritesTheFilesAndEndsTheQuestion) {
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  TypeDiameter(0, "14");

  // Unsaved rows: "ENDE" asks; cancelling keeps everything.
  QString question;
  AnswerNextQuestion("Abbrechen", &question);
  Click(form->Button(app::Id::EndButton));
  EXPECT_EQ(question, "Messprotokoll verwerfen?");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Rows(), 1);

  Click(form->Log->save_csv_button());
  QFile csv(QDir(folder.path()).filePath("messprotokoll.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QByteArray bytes = csv.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFMessunsicherheit;gum;"));
  EXPECT_TRUE(bytes.contains("\r\nU_a (V);I (A);B (mT)"));
  EXPECT_TRUE(bytes.contains("\r\n250;1,1;0,7616;0;14;;7;"));
  EXPECT_TRUE(form->Log->message()->text().startsWith("Gespeichert: "));

  // The plot at print size, its result beneath it.
  Click(form->Log->save_plot_button());
  const QImage plot(QDir(folder.path()).filePath("messprotokoll.png"));
  EXPECT_GE(plot.width(), 1600);
  const int scale = plot.width() / form->Log->chart()->width();
  EXPECT_EQ(plot.height(), (form->Log->chart()->height() + 40) * scale);
  int dark = 0;  // the result's letters in the band beneath the plot
  for (int y = form->Log->chart()->height() * scale; y < plot.height(); ++y)
    for (int x = 0; x < plot.width(); ++x)
      dark += qGray(plot.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);

  // Changed since the saving: the question speaks of the changes.
  TypeDiameter(0, "14,2");
  QString detail;
  AnswerNextQuestion("Abbrechen", &question, &detail);
  Click(form->Button(app::Id::EndButton));
  EXPECT_EQ(detail, "Die Änderungen seit dem letzten Speichern gehen beim Beenden verloren.");
  Click(form->Log->save_csv_button());

  // Saved: the window closes without a question.
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Log->isVisible());
}

// A name typed without its extension gets it before the save dialog looks
// for a file to replace: "messung" asks before "messung.csv" is replaced.
TEST_F(LogWindowTest, TheSaveDialogAsksBeforeReplacingANameTypedWithoutExtension) {
  form->Log->SetSaveFolderForTests(QString());
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  const QString existing = QDir(folder.path()).filePath("messung.csv");
  QFile old(existing);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("alt\n");
  old.close();
  QString question;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(QDir(folder.path()).filePath("messung"));
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      question = box->text();
      box->button(QMessageBox::No)->click();
    });
    static_cast<QDialog*>(dialog)->accept();  // as the "Save" button does
    dialog->reject();
  });
  Click(form->Log->save_csv_button());
  EXPECT_TRUE(question.contains("messung.csv")) << question.toStdString();
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "alt\n");
}

// A full log takes no further row: its button is off and says why, and the
// evaluation says so first.
TEST_F(LogWindowTest, AFullLogTakesNoMoreRowsAndSaysWhy) {
  Click(form->Button(app::Id::LogButton));
  std::string kept;
  for (std::size_t i = 1; i < app::kMostRows; ++i)
    kept += "250 1100 0 0.0007616 8.5 -\n";
  form->Act([&](app::Form1Model& m) { m.AddKeptRows(kept); });
  EXPECT_TRUE(form->Log->take_button()->isEnabled());
  Click(form->Log->take_button());
  EXPECT_EQ(Rows(), static_cast<int>(app::kMostRows));
  EXPECT_FALSE(form->Log->take_button()->isEnabled());
  EXPECT_EQ(form->Log->take_button()->toolTip().toStdString(), app::LogFullText());
  // The last row takes its diameter as the first did; a row deleted in the
  // middle leaves the others as they were, the table scrolled to none.
  TypeDiameter(199, "9,5");
  EXPECT_EQ(Cell(199, 4), "9,5");
  EXPECT_NE(Cell(199, 7), "");  // its e/m
  EXPECT_TRUE(form->Log->evaluation()->text().contains("Mittelwert aus 200 Zeilen (1–200)"));
  SetCurrentCell(100, 0);
  Click(form->Log->delete_button());
  EXPECT_EQ(Rows(), static_cast<int>(app::kMostRows) - 1);
  EXPECT_EQ(Cell(198, 4), "9,5");
  EXPECT_EQ(Cell(100, 4), "8,5");
  EXPECT_TRUE(form->Log->take_button()->isEnabled());
}

TEST_F(LogWindowTest, ClosingWithUnsavedRowsAsksAndDiscardsOnlyWhenTold) {
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  QString question;
  QString detail;
  AnswerNextQuestion("Abbrechen", &question, &detail);
  form->close();  // the window's own close button
  EXPECT_EQ(question, "Messprotokoll verwerfen?");
  EXPECT_EQ(detail, "Die Messwerte wurden noch nicht gespeichert und gehen beim Beenden verloren.");
  EXPECT_TRUE(form->isVisible());
  AnswerNextQuestion("Verwerfen", &question);
  Click(form->Button(app::Id::EndButton));
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Log->isVisible());
}

// The question before closing offers to save: saved, the window closes and
// the file holds the rows.
TEST_F(LogWindowTest, TheQuestionBeforeClosingSavesAndCloses) {
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  TypeDiameter(0, "14");
  QString question;
  AnswerNextQuestion("Als CSV speichern", &question);
  Click(form->Button(app::Id::EndButton));
  EXPECT_EQ(question, "Messprotokoll verwerfen?");
  EXPECT_FALSE(form->isVisible());
  QFile csv(QDir(folder.path()).filePath("messprotokoll.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_TRUE(csv.readAll().contains("\r\n250;1,1;0,7616;0;14;;7;"));
}

// Without a window manager the log was shown again by the next event after
// "ENDE" closed the window: the program ran on behind a lone log.
TEST_F(LogWindowTest, EndClosesTheLogForGood) {
  Click(form->Button(app::Id::LogButton));
  ASSERT_TRUE(form->Log->isVisible());
  Click(form->Button(app::Id::EndButton));
  EXPECT_FALSE(form->isVisible());
  form->Act([](app::Form1Model& m) { m.WindowActivated(); });  // any later event
  QApplication::processEvents();
  EXPECT_FALSE(form->Log->isVisible());
}

TEST_F(LogWindowTest, AFailedSaveSaysSoAndKeepsTheQuestion) {
  Click(form->Button(app::Id::LogButton));
  Click(form->Log->take_button());
  form->Log->SetSaveFolderForTests(QDir(folder.path()).filePath("fehlt"));
  Click(form->Log->save_csv_button());
  EXPECT_TRUE(form->Log->message()->text().contains("wurde nicht gespeichert"));
  EXPECT_TRUE(form->model().log().unsaved());
}

// Chooses a preset in the set-up's list by its id, as a user would.
void SelectTube(const LogWindow& log, const char* id) {
  auto* list = log.setup_box()->control_as<QComboBox>("tube");
  list->setCurrentIndex(list->findData(QString::fromUtf8(id)));
}

// The set-up above the table: each choice reaches the model and the
// picture, the model's state comes back into the choices, the marks only
// for a tube that has them, the heading only with the earth's field, and the
// path goes to a file in the user's number format.
TEST_F(LogWindowTest, TheSetUpChoosesTubeFieldSteppingAndEarthField) {
  Click(form->Button(app::Id::LogButton));
  LogWindow& log = *form->Log;
  const app::Form1Model& model = form->model();
  EXPECT_EQ(log.setup_box()->control_as<QComboBox>("tube")->currentText().toStdString().rfind(
                "wie entworfen: R = 200 mm", 0),
            0u);
  EXPECT_FALSE(log.setup_box()->control_as<QCheckBox>("marks")->isEnabled());
  EXPECT_FALSE(log.setup_box()->control_as<QSpinBox>("heading")->isEnabled());
  const int frames = model.frames_drawn();

  SelectTube(log, "r150-n130");
  EXPECT_EQ(model.experiment().tube(), "r150-n130");
  EXPECT_EQ(log.setup_box()->control_as<QComboBox>("tube")->currentText(),
            "R = 150 mm, 130 Windungen, Kolben 16 cm");
  EXPECT_GT(model.frames_drawn(), frames);
  ASSERT_TRUE(log.setup_box()->control_as<QCheckBox>("marks")->isEnabled());
  Click(log.setup_box()->control_as<QCheckBox>("marks"));
  EXPECT_TRUE(model.experiment().setup().shown.MarksVisible);

  EXPECT_FALSE(log.setup_box()->control_as<QCheckBox>("field-tint")->isEnabled())
      << "the homogeneous field has nothing to colour";
  {
    auto* field = log.setup_box()->control_as<QComboBox>("field");
    field->setCurrentIndex(field->findData(QStringLiteral("coils")));
  }
  ASSERT_TRUE(log.setup_box()->control_as<QCheckBox>("field-tint")->isEnabled());
  Click(log.setup_box()->control_as<QCheckBox>("field-tint"));
  EXPECT_TRUE(model.experiment().setup().shown.FieldTint);
  {
    auto* stepping = log.setup_box()->control_as<QComboBox>("integrator");
    stepping->setCurrentIndex(stepping->findData(QStringLiteral("exact")));
  }
  Click(log.setup_box()->control_as<QCheckBox>("earth-field"));
  ASSERT_TRUE(log.setup_box()->control_as<QSpinBox>("heading")->isEnabled());
  log.setup_box()->control_as<QSpinBox>("heading")->setValue(90);
  const Physics& physics = model.experiment().physics();
  EXPECT_EQ(physics.field, FieldModel::kCoils);
  EXPECT_EQ(physics.integrator, Integrator::kExact);
  EXPECT_TRUE(physics.earth.on);
  EXPECT_EQ(physics.earth.heading_degrees, 90);

  // Back to the designed tube: its marks cannot be shown, the physics stays.
  SelectTube(log, "designed");
  EXPECT_EQ(model.experiment().tube(), "designed");
  EXPECT_FALSE(log.setup_box()->control_as<QCheckBox>("marks")->isEnabled());
  EXPECT_EQ(model.experiment().physics().field, FieldModel::kCoils);

  Click(log.save_path_button());
  QFile table(folder.filePath("bahn.csv"));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  const QByteArray text = table.readAll();
  EXPECT_TRUE(text.startsWith("t/s;x/m;y/m;z/m\r\n0;-0,08;0;0\r\n")) << text.left(80).toStdString();
  EXPECT_EQ(text.toStdString(), model.experiment().PathTable());
}

// A tube of one's own: the last choice shows the present tube's numbers;
// refused numbers stay as typed with the reason, taken ones change the tube.
TEST_F(LogWindowTest, ATubeOfOnesOwnIsTypedIn) {
  Click(form->Button(app::Id::LogButton));
  LogWindow& log = *form->Log;
  const app::Form1Model& model = form->model();
  EXPECT_TRUE(log.setup_box()->own_tube_box()->isHidden());
  log.setup_box()->control_as<QComboBox>("tube")->setCurrentIndex(
      log.setup_box()->control_as<QComboBox>("tube")->count() - 1);
  EXPECT_EQ(log.setup_box()->control_as<QComboBox>("tube")->currentText(), "eigene Röhre …");
  EXPECT_EQ(model.experiment().tube(), "r200-n154-b200-g80");
  ASSERT_FALSE(log.setup_box()->own_tube_box()->isHidden());
  for (int part = 0; part < 4; ++part)
    EXPECT_EQ(log.setup_box()->own_tube_field(part)->text(),
              QStringList({"200", "154", "200", "80"})[part]);
  EXPECT_TRUE(log.setup_box()->own_tube_message()->isHidden());

  log.setup_box()->own_tube_field(2)->setText("210");
  Click(log.setup_box()->own_tube_apply());
  EXPECT_EQ(model.experiment().tube(), "r200-n154-b200-g80");
  EXPECT_EQ(log.setup_box()->own_tube_field(2)->text(), "210");
  EXPECT_FALSE(log.setup_box()->own_tube_message()->isHidden());
  EXPECT_EQ(log.setup_box()->own_tube_message()->text(),
            "Der Kolbendurchmesser muss bei diesen Spulen zwischen 60 und 200 mm liegen.");
  EXPECT_EQ(log.setup_box()->own_tube_field(2)->accessibleDescription(),
            log.setup_box()->own_tube_message()->text());

  log.setup_box()->own_tube_field(0)->setText("147,5");
  log.setup_box()->own_tube_field(2)->setText("160");
  log.setup_box()->own_tube_field(3)->setText("50");
  log.setup_box()->own_tube_field(3)->setFocus();
  QTest::keyClick(log.setup_box()->own_tube_field(3), Qt::Key_Return);
  EXPECT_EQ(model.experiment().tube(), "r147.5-n154-b160-g50");
  EXPECT_TRUE(log.setup_box()->own_tube_message()->isHidden());
  EXPECT_EQ(model.world().state.GunOffset, 100);
  // Coils of many turns at a strong current: the set-up says the steps are divided.
  EXPECT_TRUE(log.setup_box()->note("integrator")->isHidden());
  log.setup_box()->own_tube_field(1)->setText("1000");
  Click(log.setup_box()->own_tube_apply());
  form->ScrollBar(app::Id::CurrentSlider)->setValue(5000);
  ASSERT_FALSE(log.setup_box()->note("integrator")->isHidden());
  // 1.758e11 C/kg * 30.5 mT * 0.8 ps = 4.3e-3: nine parts of at most 5e-4.
  EXPECT_TRUE(log.setup_box()
                  ->note("integrator")
                  ->text()
                  .startsWith("In diesem Feld rechnet das Programm mit 9-mal"))
      << log.setup_box()->note("integrator")->text().toStdString();
  EXPECT_EQ(log.setup_box()->control_as<QComboBox>("integrator")->accessibleDescription(),
            log.setup_box()->note("integrator")->text());

  // A preset again: the fields go.
  SelectTube(log, "r150-n130");
  EXPECT_EQ(model.experiment().tube(), "r150-n130");
  EXPECT_TRUE(log.setup_box()->own_tube_box()->isHidden());
}

// A series with its uncertainties, from the table the browser's test reads
// too: the set-up's controls set the method and the reading uncertainties,
// rows are taken at the voltages given with the diameters typed, and the
// evaluation's first lines read as the table says, word for word.
TEST_F(LogWindowTest, TheUncertaintiesReadAsInTheBrowser) {
  const QJsonArray cases = Cases("uncertainty_cases.json");
  ASSERT_FALSE(cases.isEmpty());
  Click(form->Button(app::Id::LogButton));
  SetupBox& setup = *form->Log->setup_box();
  for (const QJsonValue& c : cases) {
    SCOPED_TRACE(c["name"].toString().toStdString());
    form->Act([](app::Form1Model& m) {
      while (!m.log().rows().empty())
        m.DeleteMeasurement(0);
    });
    // Every uncertainty back at its start, then the case's own.
    QJsonObject settings{
        {"method", "gum"}, {"du", "1"}, {"di", "0,01"}, {"dd", "0,1"}, {"dk", "0"}};
    const QJsonObject given = c["settings"].toObject();
    for (auto it = given.begin(); it != given.end(); ++it)
      settings[it.key()] = it.value();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
      QWidget* control = setup.control(it.key().toStdString());
      ASSERT_NE(control, nullptr) << it.key().toStdString();
      const QString value = it.value().toString();
      if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setCurrentIndex(list->findData(value));
      } else {
        auto* spin = qobject_cast<QDoubleSpinBox*>(control);
        ASSERT_NE(spin, nullptr) << it.key().toStdString();
        spin->setValue(QLocale().toDouble(value));
      }
    }
    int row = 0;
    for (const QJsonValue& r : c["rows"].toArray()) {
      form->ScrollBar(app::Id::VoltageSlider)->setValue(r[0].toInt());
      Click(form->Log->take_button());
      TypeDiameter(row, r[1].toString());
      // A third value is the row's own uncertainty of its diameter.
      if (r.toArray().size() > 2) TypeDiameter(row, r[2].toString(), 5);
      ++row;
    }
    const QStringList lines = form->Log->evaluation()->text().split(QLatin1Char('\n'));
    const QJsonArray expected = c["lines"].toArray();
    for (int i = 0; i < expected.size(); ++i) {
      ASSERT_LT(i, lines.size());
      EXPECT_EQ(lines[i].toStdString(), expected[i].toString().toStdString());
    }
    if (expected.isEmpty()) ADD_FAILURE() << lines.join(QLatin1Char('\n')).toStdString();
  }
}

// The electron beside the log: shown, stepped by the buttons and the arrow
// keys, played by the timer's ticks and paused; the numbers follow.
// What each of the electron's controls does, from the table the browser's
// test reads too: "press" clicks a control (one, or several in turn), "key"
// presses an arrow key on the play button; the electron is then shown or
// not, playing or not, with these arrows, and moved by "step" ns.
TEST_F(LogWindowTest, TheElectronsControlsDoAsInTheBrowser) {
  QFile file(QStringLiteral(FSR_TEST_DATA "/electron_cases.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
  ASSERT_FALSE(cases.isEmpty());
  Click(form->Button(app::Id::LogButton));
  ElectronPanel& panel = *form->Log->electron_panel();
  const app::Form1Model& model = form->model();
  const auto control = [&panel](const QString& name) -> QAbstractButton* {
    if (name == "shown") return panel.shown_box();
    if (name == "play") return panel.play_button();
    if (name == "forward") return panel.forward_button();
    if (name == "back") return panel.back_button();
    const int bit = name.section('-', 1).toInt();
    for (int i = 0; i < static_cast<int>(std::size(app::kArrowSwitches)); ++i)
      if (app::kArrowSwitches[i].bit == bit) return panel.arrow_box(i);
    ADD_FAILURE() << "no control " << name.toStdString();
    return nullptr;
  };
  for (const QJsonValue& c : cases) {
    SCOPED_TRACE(c["name"].toString().toStdString());
    const double before = model.electron().asked_ns();
    const QJsonValue press = c["press"];
    for (const QJsonValue& name : press.isArray() ? press.toArray() : QJsonArray{press}) {
      if (name.isString()) Click(control(name.toString()));
    }
    if (c["key"].isString()) {
      panel.play_button()->setFocus();
      QTest::keyClick(panel.play_button(),
                      c["key"].toString() == "ArrowRight" ? Qt::Key_Right : Qt::Key_Left);
    }
    if (c["shown"].isBool()) {
      EXPECT_EQ(model.electron().shown(), c["shown"].toBool());
    }
    if (c["playing"].isBool()) {
      EXPECT_EQ(model.electron().playing(), c["playing"].toBool());
    }
    if (c["arrows"].isDouble()) {
      EXPECT_EQ(model.electron().arrows(), c["arrows"].toInt());
    }
    if (c["step"].isDouble()) {
      EXPECT_NEAR(model.electron().asked_ns() - before, c["step"].toDouble(), 1e-9);
    }
  }
}

TEST_F(LogWindowTest, TheElectronPlaysStepsAndStops) {
  Click(form->Button(app::Id::LogButton));
  ElectronPanel& panel = *form->Log->electron_panel();
  const app::Form1Model& model = form->model();
  EXPECT_EQ(panel.numbers()->text(), "");
  Click(panel.shown_box());
  ASSERT_TRUE(model.electron().shown());
  Click(panel.arrow_box(1));
  EXPECT_EQ(model.electron().arrows(), kArrowForce);
  Click(panel.forward_button());
  Click(panel.forward_button());
  EXPECT_EQ(model.electron().asked_ns(), 1.0);
  EXPECT_TRUE(panel.numbers()->text().contains("t = 1,0 ns"))
      << panel.numbers()->text().toStdString();
  Click(panel.play_button());
  ASSERT_TRUE(model.electron().playing());
  EXPECT_EQ(panel.play_button()->text(), "Anhalten");
  panel.Tick();
  QTest::qWait(60);
  panel.Tick();
  EXPECT_GT(model.electron().asked_ns(), 1.0);
  Click(panel.play_button());
  EXPECT_FALSE(model.electron().playing());
  const double paused = model.electron().asked_ns();
  panel.play_button()->setFocus();
  QTest::keyClick(panel.play_button(), Qt::Key_Right);
  EXPECT_DOUBLE_EQ(model.electron().asked_ns(), paused + 0.5);
  EXPECT_TRUE(panel.accessibleDescription().contains("Kreismitte"));
  // Where the desktop asks for less motion, the electron is only stepped.
  form->Act([](app::Form1Model& m) { m.electron().SetReducedMotion(true); });
  EXPECT_FALSE(panel.play_button()->isEnabled());
  Click(panel.forward_button());
  EXPECT_DOUBLE_EQ(model.electron().asked_ns(), paused + 1.0);
  form->Act([](app::Form1Model& m) { m.electron().SetReducedMotion(false); });
  EXPECT_TRUE(panel.play_button()->isEnabled());
  // Playing stops when the log closes.
  Click(panel.play_button());
  ASSERT_TRUE(model.electron().playing());
  form->Log->close();
  EXPECT_FALSE(model.electron().playing());
}

// The lesson by keyboard alone: the log opens with the keyboard on
// "Messwert übernehmen"; Enter takes a row and the keyboard waits in its
// diameter's cell; Tab leaves the table for the buttons below it; the
// voltage goes 10 V at a time with Shift+PageDown.
TEST_F(LogWindowTest, TheLessonByKeyboardAlone) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto key = [](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, static_cast<Qt::Key>(k), modifiers);
    QApplication::processEvents();
  };
  const auto type = [&](const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    key(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  };
  form->Button(app::Id::LogButton)->setFocus();
  key(Qt::Key_Space);
  ASSERT_TRUE(form->Log->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Log));
  EXPECT_EQ(QApplication::focusWidget(), form->Log->take_button());
  key(Qt::Key_Return);
  ASSERT_EQ(Rows(), 1);
  type("14,1");
  EXPECT_EQ(Cell(0, 4), "14,1");

  // Tab leaves the table and reaches the buttons below it.
  QTableView* table = form->Log->table();
  table->setFocus();
  key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), table);
  bool reached = false;
  for (int i = 0; i < 6 && !reached; ++i) {
    reached = QApplication::focusWidget() == form->Log->save_csv_button();
    if (!reached) key(Qt::Key_Tab);
  }
  EXPECT_TRUE(reached) << "CSV speichern is not reached by Tab from the table";

  // Back in the window: 240 V by one key, then the next row.
  QTest::keyClick(form->ScrollBar(app::Id::VoltageSlider), Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(form->ScrollBar(app::Id::VoltageSlider)->value(), 240);
  form->Log->take_button()->setFocus();
  key(Qt::Key_Return);
  ASSERT_EQ(table->model()->rowCount(), 2);
  type("13,8");
  EXPECT_EQ(Cell(1, 0), "240");
  EXPECT_EQ(Cell(1, 4), "13,8");
  EXPECT_TRUE(form->Log->evaluation()->text().contains("Mittelwert aus 2 Zeilen (1, 2)"));
}

}  // namespace
}  // namespace fsr
