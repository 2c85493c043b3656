// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English and in German: the texts, and that every caption
// fits its designed box in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>
#include <memory>
#include <tuple>

#include "app/form_design.h"
#include "ui/form1.h"
#include "ui/log_window.h"
#include "ui/texts.h"

namespace fsr {
namespace {

// The English texts installed for one test, as the program does at start-up.
class English {
 public:
  // Without the texts the pointer stays null and nothing is installed; the tests assert loaded()
  // so that they do not go on in German.
  English() : translator_(ui::LoadEnglishTexts(nullptr)) {
    if (translator_) QCoreApplication::installTranslator(translator_.get());
  }
  // The body runs before the member is freed, and the next test in the same process starts in
  // German again.
  ~English() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
  }
  bool loaded() const { return translator_ != nullptr; }

 private:
  std::unique_ptr<QTranslator> translator_;
};

// The translator goes in before the form is built. Declared first, it is also destroyed last,
// after the form and the catalogue.
TEST(Language, TheWindowAndTheLogSpeakEnglish) {
  English english;
  ASSERT_TRUE(english.loaded());
  const ui::QtCatalogue texts(app::Language::English);
  TForm1 form(nullptr, texts);
  EXPECT_EQ(form.windowTitle().trimmed(), "The fine-beam tube: determining e/m");
  EXPECT_EQ(form.Button(app::Id::EndButton)->text(), "Quit");
  EXPECT_EQ(form.Button(app::Id::LogButton)->text(), "Measurements");
  EXPECT_EQ(form.findChild<QCheckBox*>("CheckBox6")->text(), "Helmholtz coils visible");
  EXPECT_EQ(form.Log->windowTitle(), "Measurements – Fine-beam tube");
  EXPECT_EQ(form.Log->take_button()->text(), "Take reading");
  EXPECT_TRUE(form.Log->evaluation()->text().startsWith("No evaluation yet"));
}

// The information pages are pictures with words: each language has its own.
TEST(Language, TheInformationPagesComeInTheWindowsLanguage) {
  // Compared as images, so pixel content counts, not the file name.
  const auto shown = [](const TForm1& form, const char* name) {
    return form.findChild<QLabel*>(name)->pixmap().toImage();
  };
  // Built while no translator is installed; the English one follows only afterwards.
  const TForm1 german;
  English english;
  ASSERT_TRUE(english.loaded());
  const ui::QtCatalogue texts(app::Language::English);
  const TForm1 form(nullptr, texts);
  for (const auto& [name, german_file, english_file] :
       {std::tuple{"Image1", "info.jpg", "info_en.jpg"},
        std::tuple{"Image3", "coils.jpg", "coils_en.jpg"}}) {
    const QImage in_german(QStringLiteral(":/assets/") + german_file);
    const QImage in_english(QStringLiteral(":/assets/") + english_file);
    // A missing file would load as a null image, which also differs from the German one, and the
    // next check would pass for the wrong reason.
    ASSERT_FALSE(in_english.isNull()) << english_file;
    EXPECT_NE(in_german, in_english) << name;
    EXPECT_EQ(shown(german, name), in_german) << name;
    EXPECT_EQ(shown(form, name), in_english) << name;
  }
}

TEST(Language, GermanStaysAsDesigned) {
  TForm1 form;
  // The title is compared with its six trailing blanks, which the English test trims away.
  EXPECT_EQ(form.windowTitle(), "Das Fadenstrahlrohr zur e/m-Bestimmung      ");
  EXPECT_EQ(form.Button(app::Id::LogButton)->text(), "Messprotokoll");
  EXPECT_EQ(form.Log->take_button()->text(), "Messwert übernehmen");
}

// Every caption within the designed width of its control: labels by their
// text, check boxes and radio buttons with their mark, buttons with a margin.
void ExpectCaptionsFit(const TForm1& form, const char* language) {
  for (const app::ControlDesign& d : app::Form1Design()) {
    if (d.caption.empty() || d.kind == app::Kind::Form || d.kind == app::Kind::Panel) continue;
    // Each widget carries its design name as object name. The length is passed along because a
    // string_view need not end in NUL.
    const QWidget* w = form.findChild<QWidget*>(QString::fromUtf8(d.name.data(), d.name.size()));
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_NE(w, nullptr) << d.name;
    int needed = 0;
    QString text;
    // The order of the casts matters: a QPushButton is a QAbstractButton too, so it must be asked
    // for before the branch for check boxes and radio buttons.
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      text = label->text();
      needed = label->fontMetrics().horizontalAdvance(text);
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      text = button->text();
      // Six pixels in all for the margin: a text of 70 pixels needs 76.
      needed = button->fontMetrics().horizontalAdvance(text) + 6;
    } else if (const auto* box = qobject_cast<const QAbstractButton*>(w)) {
      // The mark, the gap after it, the text.
      text = box->text();
      // QStyle keeps separate measures for the two kinds of mark. They are asked of the widget's
      // own style, so the sum follows the style the test runs under.
      const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
      const QStyle* style = box->style();
      // For example a mark of 13, a gap of 6 and a text of 90 pixels need 109.
      needed =
          style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                             nullptr, box) +
          style->pixelMetric(
              radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
              box) +
          box->fontMetrics().horizontalAdvance(text);
    }
    // EXPECT rather than ASSERT, so that one run names every caption that is too wide. A caption
    // exactly as wide as its box still fits.
    EXPECT_LE(needed, d.width) << language << ": " << d.name << " \"" << text.toStdString()
                               << "\" needs " << needed << " of " << d.width << " pixels";
  }
}

TEST(Language, EveryCaptionFitsItsBoxInBothLanguages) {
  {
    // The block ends the German form's life before the English texts are installed, as Qt sends a
    // language change to open windows.
    TForm1 german;
    ExpectCaptionsFit(german, "German");
  }
  English english;
  ASSERT_TRUE(english.loaded());
  const ui::QtCatalogue texts(app::Language::English);
  TForm1 form(nullptr, texts);
  ExpectCaptionsFit(form, "English");
}

}  // namespace
}  // namespace fsr
