// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language.
#include "app/catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "app/form1_model.h"
#include "app/measurement_log.h"

namespace fsr::app {
namespace {

TEST(Catalogue, EnglishOnlyWhereTheFirstLanguageIsEnglish) {
  const std::pair<const char*, Language> cases[] = {
      {"en", Language::English},          {"en-GB", Language::English},
      {"en_US.UTF-8", Language::English}, {"EN-us", Language::English},
      {"de-DE", Language::German},        {"de", Language::German},
      {"fr", Language::German},           {"", Language::German},
      {"eng", Language::German},          {"e", Language::German},
  };
  for (const auto& [tag, language] : cases)
    EXPECT_EQ(LanguageFor(tag), language) << tag;
}

TEST(Catalogue, FillPutsTheArgumentsWhereTheSentenceWantsThem) {
  EXPECT_EQ(Fill("Zeile %1: %2", {"3", "zu groß"}), "Zeile 3: zu groß");
  EXPECT_EQ(Fill("%2 before %1", {"a", "b"}), "b before a");
  EXPECT_EQ(Fill("100%% and %3 stays", {"x"}), "100% and %3 stays");
  EXPECT_EQ(Fill("ends with %", {}), "ends with %");
}

TEST(Quotable, ShortPrintableAndWholeCharacters) {
  const struct {
    std::string text;
    std::size_t longest;
    std::string quoted;
  } cases[] = {
      {"8,5", 40, "8,5"},
      {"größe", 3, "grö…"},           // cut after whole characters, not bytes
      {"abc", 3, "abc"},              // exactly the longest: no mark
      {"a\x1b[31mb", 40, "a?[31mb"},  // an escape sequence cannot colour a terminal
      {"a\tb\nc\x7f", 40, "a?b?c?"},
      {"\xc2\x85x", 40, "?x"},  // a C1 control
      {"\xff\xc3(\xed\xa0\x80", 40,
       "?"
       "?(???"},  // not UTF-8; a surrogate
      {"€𝄞", 40, "€𝄞"},
      // Direction overrides and isolates, zero-width characters, the soft
      // hyphen and the byte-order mark: invisible, but they change the line.
      {"a\u202Eb\u202Dc", 40, "a?b?c"},
      {"\u2066x\u2069\u200By\u200Fz\u00AD\uFEFF", 40, "?x??y?z??"},
      {"\u061C\u2060\u2064", 40, "???"},
      {"\u2010\u2070\u2190", 40, "\u2010\u2070\u2190"},  // their neighbours stay
      {std::string(10000, 'x'), 40, std::string(40, 'x') + "…"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Quotable(c.text, c.longest), c.quoted) << c.text.substr(0, 20);
}

TEST(Catalogue, ATableGivesItsTranslationOrTheSource) {
  TableCatalogue english(Language::English);
  english.Add("Log", "Kopieren", "Copy");
  english.Add("Log", "Verwerfen", "");  // unfinished: the source stays
  EXPECT_EQ(english.Translate("Log", "Kopieren"), "Copy");
  EXPECT_EQ(english.Translate("Form1", "Kopieren"), "Kopieren");  // the context counts
  EXPECT_EQ(english.Translate("Log", "Verwerfen"), "Verwerfen");
  EXPECT_EQ(German().Translate("Log", "Kopieren"), "Kopieren");
}

// The model and the log speak the catalogue's language.
TEST(Catalogue, TheLogSpeaksTheModelsLanguage) {
  TableCatalogue english(Language::English);
  english.Add("Log", "Der Durchmesser muss größer als 0 cm und höchstens %1 cm sein.",
              "The diameter must be more than 0 cm and at most %1 cm.");
  english.Add("Log", "Aus Zeile %1: e/m = %2", "From row %1: e/m = %2");
  english.Add("Log", "Hinweis", "Note");
  Form1Model model(".", english);
  model.WindowActivated();
  model.TakeMeasurement();
  EXPECT_FALSE(model.SetDiameter(0, "30"));
  EXPECT_EQ(model.log().rows()[0].message,
            "The diameter must be more than 0 cm and at most 20 cm.");
  model.SetDiameter(0, "14");
  const auto lines = EvaluationLines(model.log().rows(), DesignedApparatus(), {}, ".", english);
  EXPECT_EQ(lines[0].rfind("From row 1: e/m = (1.759 ± 0.042) · 10¹¹ C/kg", 0), 0u) << lines[0];
  EXPECT_EQ(ColumnTitles(english).back(), "Note");
}

}  // namespace
}  // namespace fsr::app
