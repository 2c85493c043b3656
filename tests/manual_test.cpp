// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The manual pages' generated sections: the table's light markup as roff.
#include "app/manual.h"

#include <gtest/gtest.h>

#include <string>

namespace fsr::app {
namespace {

TEST(Roff, WritesTheMarkupAsRoffNamesIt) {
  const struct {
    const char* marked;
    const char* roff;
  } cases[] = {
      {"*--out* und _DATEI_", "\\fB\\-\\-out\\fR und \\fIDATEI\\fR\n"},
      // A sign and an option's dashes are minus signs; a word's hyphen stays.
      {"-5 bis 5, x-Achse, --help", "\\-5 bis 5, x-Achse, \\-\\-help\n"},
      {"Größe „ä“ – µT", "Gr\\(:o\\(sse \\(Bq\\(:a\\(lq \\(en \\(*mT\n"},
      {"a\\b", "a\\eb\n"},
      // A line never starts with roff's control characters.
      {"x .TH", "x .TH\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Roff(c.marked), c.roff) << c.marked;
}

TEST(Roff, BreaksLinesButNotBetweenANumberAndItsUnit) {
  const std::string words(70, 'x');
  EXPECT_EQ(Roff(words + " bis 300 V"), words + " bis\n300 V\n");
  EXPECT_EQ(Roff(words + " and .5 mm"), words + " and\n\\&.5 mm\n");
}

TEST(WithSection, ReplacesOneSectionAndKeepsTheRest) {
  const std::string page = ".TH X 1\n.SH NAME\nx\n.SH OPTIONS\nold\nlines\n.SH SEE ALSO\ny\n";
  EXPECT_EQ(WithSection(page, ".SH OPTIONS", "new\n"),
            ".TH X 1\n.SH NAME\nx\n.SH OPTIONS\nnew\n.SH SEE ALSO\ny\n");
  EXPECT_EQ(WithSection(".SH OPTIONS\nold\n", ".SH OPTIONS", "new\n"), ".SH OPTIONS\nnew\n");
  EXPECT_FALSE(WithSection(page, ".SH OPTIONEN", "new\n"));
}

}  // namespace
}  // namespace fsr::app
