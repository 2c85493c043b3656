// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The information pages as text: what a screen reader gets in place of the
// pictures, from the words the pictures are set from.
#include "app/info_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace fsr::app {
namespace {

// Each case is compared as a whole string, so stray blanks and missing line ends fail too.
// Headings, paragraphs and list items close with a line break, the two spaces in "und  mehr"
// shrink to one, and a table row becomes "n: Windungszahl". A superscript keeps its meaning as
// raised characters (10⁻⁶), while the subscript in U<sub>a</sub> becomes a plain "Ua".
TEST(PlainText, HeadingsParagraphsListsTablesAndSuperscripts) {
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"<h3>Der Versuch</h3><p>Ein <i>r</i> und  mehr.</p>", "Der Versuch\nEin r und mehr.\n"},
      {"<ul style='x'><li>eins</li><li>zwei</li></ul>", "• eins\n• zwei\n"},
      {"<table><tr><td width='40'><i>n</i></td><td>Windungszahl</td></tr></table>",
       "n: Windungszahl\n"},
      {"<i>U</i><sub>a</sub> = 10<sup>−6</sup>&nbsp;V", "Ua = 10⁻⁶ V\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlainText(c.html), c.text) << c.html;
}

// Only the kind and the file name are set; the other fields keep their defaults.
ControlDesign Picture(std::string_view file) {
  ControlDesign d;
  d.kind = Kind::Image;
  d.picture = file;
  return d;
}

TEST(PictureText, ThePagesWithTheirFormulasAndTheCoilData) {
  const std::string info = PictureText(Picture("info.jpg"), Language::German);
  // rfind with position 0 can match only at the very start, so this pins the page's opening and
  // leaves the rest free.
  EXPECT_EQ(info.rfind("Das Fadenstrahlrohr. Bestimmung der spezifischen Ladung e/m des "
                       "Elektrons.\nDer Versuch\nIn einem kugelförmigen Glaskolben",
                       0),
            0u)
      << info;
  EXPECT_NE(info.find("Kreisbahn im Magnetfeld: e/m = 2·Uₐ / (B²·r²)\n"), std::string::npos);
  EXPECT_NE(info.find("• Die ganze Anordnung lässt sich um zwei Achsen drehen.\n"),
            std::string::npos);
  // One leftover "<" would mean that a tag reached the reader's text.
  EXPECT_EQ(info.find('<'), std::string::npos) << info;

  // 8/√125 equals (4/5)^(3/2), about 0.7155; times 1.2566e-6 · 154 / 0.2 that gives the 0.69 mT
  // expected below.
  const std::string coils = PictureText(Picture("coils.jpg"), Language::German);
  EXPECT_NE(coils.find("Feld in der Mitte des Spulenpaars: B = μ₀ · 8/√125 · n·I/R\n"),
            std::string::npos)
      << coils;
  // The formula line writes μ₀, the table row μ0: both spellings are expected.
  EXPECT_NE(coils.find("μ0: magnetische Feldkonstante, 1,2566 · 10⁻⁶ V·s/(A·m)\n"),
            std::string::npos)
      << coils;
  // 1 A in the simulated pair: mu0 (4/5)^(3/2) n I / R = 0.69 mT.
  EXPECT_NE(coils.find("n = 154 Windungen, R = 0,2 m (1 A ergibt B ≈ 0,69 mT)"), std::string::npos)
      << coils;

  const std::string english = PictureText(Picture("coils.jpg"), Language::English);
  EXPECT_NE(english.find("n = 154 turns, R = 0.2 m (1 A gives B ≈ 0.69 mT)"), std::string::npos)
      << english;
  // A picture without words of its own yields an empty text.
  EXPECT_EQ(PictureText(Picture("credit.png"), Language::German), "");
}

}  // namespace
}  // namespace fsr::app
