// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the window through Qt's accessibility
// interface: every control named, the sliders' values with their units, and
// the picture described after every rebuild.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include "app/form_design.h"
#include "ui/form1.h"
#include "ui/paint_box.h"

namespace fsr {
namespace {

// Shows a real form under a German locale, operates its scroll bars and buttons as a user would,
// and compares the name or description that Qt's accessibility interface then reports with the
// exact German wording. Each test gets its own form from the fixture, so slider positions never
// carry over between tests, while inside a test the steps build on one another. Read yields an
// empty string when a widget has no interface, so a comparison with expected text fails there
// instead of dereferencing null.
std::string Read(QWidget* w, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(what).toStdString() : std::string();
}

class AccessibilityTest : public ::testing::Test {
 protected:
  // The locale must be set before the form is built, since the expected texts carry a decimal
  // comma. Events pending after show() are handled here, before a test body reads anything.
  AccessibilityTest() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
  }
  // The default locale is process-wide, so it is put back for later tests. This body runs before
  // the member form is destroyed.
  ~AccessibilityTest() override { QLocale::setDefault(QLocale::system()); }
  std::unique_ptr<TForm1> form;
};

TEST_F(AccessibilityTest, EveryControlAPersonUsesHasAName) {
  for (const app::ControlDesign& d : app::Form1Design()) {
    // The picture is checked whatever its tab value; other controls with tab 0 are skipped.
    if (d.tab == 0 && d.kind != app::Kind::PaintBox) continue;  // not reached by the keyboard
    // The lookup goes by Qt object name, so each widget must carry its name from the design table.
    // The length is passed along, so the name needs no terminating zero.
    auto* w = form->findChild<QWidget*>(QString::fromUtf8(d.name.data(), d.name.size()));
    // Stops the test before a null widget reaches Read.
    ASSERT_NE(w, nullptr) << d.name;
    // Trimming makes a name of blanks count as missing.
    EXPECT_FALSE(QString::fromStdString(Read(w, QAccessible::Name)).trimmed().isEmpty()) << d.name;
  }
  EXPECT_EQ(Read(form->ScrollBar(app::Id::CurrentSlider), QAccessible::Name), "Spulenstrom");
  EXPECT_EQ(Read(form->Button(app::Id::CurrentZero), QAccessible::Name), "Spulenstrom auf null");
  EXPECT_EQ(Read(form->Button(app::Id::LogButton), QAccessible::Name), "Messprotokoll");
}

TEST_F(AccessibilityTest, SlidersSayTheirValueWithItsUnit) {
  EXPECT_EQ(Read(form->ScrollBar(app::Id::CurrentSlider), QAccessible::Description),
            "Spulenstrom 1,1 A");
  EXPECT_EQ(Read(form->ScrollBar(app::Id::VoltageSlider), QAccessible::Description),
            "Beschleunigungsspannung 250 V");
  EXPECT_EQ(Read(form->ScrollBar(app::Id::RotXSlider), QAccessible::Description),
            "Drehung um die x-Achse 7 Grad");
  // This slider counts tenths of a degree: -155 is read as -15,5 Grad.
  form->ScrollBar(app::Id::AngleSlider)->setValue(-155);
  EXPECT_EQ(Read(form->ScrollBar(app::Id::AngleSlider), QAccessible::Description),
            "Winkel der Elektronenkanone -15,5 Grad");
}

TEST_F(AccessibilityTest, ThePictureSaysWhatItShows) {
  QWidget* picture = form->PaintBox();
  EXPECT_EQ(Read(picture, QAccessible::Name), "Das Fadenstrahlrohr");
  EXPECT_EQ(Read(picture, QAccessible::Description),
            "Elektronenstrahl: eine Kreisbahn mit 7 cm Radius");
  // The radius grows with the square root of the voltage: 7 cm · √(100/250) is about 4,4 cm. The
  // 100 V stay set for the rest of this test.
  form->ScrollBar(app::Id::VoltageSlider)->setValue(100);
  EXPECT_EQ(Read(picture, QAccessible::Description),
            "Elektronenstrahl: eine Kreisbahn mit 4,4 cm Radius");
  form->ScrollBar(app::Id::AngleSlider)->setValue(300);
  EXPECT_EQ(
      Read(picture, QAccessible::Description),
      "Elektronenstrahl: eine Schraubenlinie um die Feldrichtung, die den Glaskolben verlässt");
  form->ScrollBar(app::Id::AngleSlider)->setValue(5);  // half a degree: the helix stays inside
  EXPECT_EQ(Read(picture, QAccessible::Description),
            "Elektronenstrahl: eine Schraubenlinie um die Feldrichtung");
  form->ScrollBar(app::Id::AngleSlider)->setValue(0);
  // With the angle back at 0 the path is plane again. The reversed current keeps the field's
  // strength, hence the same 4,4 cm, but bends the beam the other way, out of the bulb.
  form->ScrollBar(app::Id::CurrentSlider)->setValue(-1100);
  EXPECT_EQ(Read(picture, QAccessible::Description),
            "Elektronenstrahl: ein Kreisbogen mit 4,4 cm Radius, der den Glaskolben verlässt");
  form->ScrollBar(app::Id::CurrentSlider)->setValue(0);
  EXPECT_EQ(Read(picture, QAccessible::Description),
            "Elektronenstrahl: eine gerade Bahn ohne Magnetfeld, die den Glaskolben verlässt");
}

// The information pages are pictures: a screen reader gets their text, with
// the coil data, and hears nothing of the beam the page covers.
TEST_F(AccessibilityTest, InformationPagesAreReadAndCoverThePicture) {
  QTest::mouseClick(form->Button(app::Id::InfoButton), Qt::LeftButton);  // "Info"
  ASSERT_TRUE(form->Label(app::Id::InfoPage)->isVisible());
  EXPECT_EQ(Read(form->Label(app::Id::InfoPage), QAccessible::Name),
            "Das Fadenstrahlrohr. Bestimmung der spezifischen Ladung e/m des Elektrons.");
  EXPECT_NE(
      Read(form->Label(app::Id::InfoPage), QAccessible::Description).find("e/m = 2·Uₐ / (B²·r²)"),
      std::string::npos);
  EXPECT_EQ(Read(form->PaintBox(), QAccessible::Description), "");
  QTest::mouseClick(form->Button(app::Id::CoilsButton), Qt::LeftButton);  // the coils
  ASSERT_TRUE(form->Label(app::Id::CoilsPage)->isVisible());
  EXPECT_NE(Read(form->Label(app::Id::CoilsPage), QAccessible::Description)
                .find("n = 154 Windungen, R = 0,2 m"),
            std::string::npos);
  QTest::mouseClick(form->Button(app::Id::CoilsBackButton),
                    Qt::LeftButton);  // back to the simulation
  // No slider was moved in this test, so the description from start-up must return once the page
  // is gone.
  EXPECT_EQ(Read(form->PaintBox(), QAccessible::Description),
            "Elektronenstrahl: eine Kreisbahn mit 7 cm Radius");
}

}  // namespace
}  // namespace fsr
