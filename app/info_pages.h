// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "app/catalogue.h"
#include "app/form_design.h"
#include "sim/apparatus.h"

namespace fsr::app {

// The pages' paper and ink, also of what the window lays over them.
inline constexpr Rgb kPagePaper = MakeRgb(252, 251, 247);
inline constexpr Rgb kPageInk = MakeRgb(34, 34, 38);

// The words of the two information pages in one language: HTML fragments
// as tools/make_pages sets them into the pictures, and the plain text that
// screen readers get in place of the pictures. The coil data in the legend
// are placeholders (%1 the magnetic constant in 1e-6 V s/(A m), %2 the turns,
// %3 the radius in metres, %4 the field of 1 A in mT), filled from the
// simulated apparatus.
struct PageWords {
  std::string_view decimal_sign;
  std::string_view info_title, info_subtitle, info_experiment, em_caption, info_simulation;
  std::string_view coils_title, coils_subtitle, coils_intro, field_caption, coils_legend;
  // The two formulas, drawn as formulas on the pages, as a reader speaks them.
  std::string_view em_formula, field_formula;
  // The coil data of a tube other than the pictured one, as plain text
  // (%1 the turns, %2 the radius in metres, %3 the field of 1 A in mT).
  std::string_view tube_note;
};
const PageWords& PageWordsFor(Language language);

// The legend's placeholders filled with the coil data of `apparatus`.
std::string CoilLegend(const PageWords& words, const Apparatus& apparatus);

// The note on the coil page for a tube other than the designed one, filled
// with its coil data.
std::string TubeNote(const PageWords& words, const Apparatus& apparatus);

// The text of the information page that `image` shows (info or coils), as
// plain text for a screen reader; empty for any other picture. The pages are
// pictures of the designed apparatus.
std::string PictureText(const ControlDesign& image, Language language);

// An HTML fragment of the pages as plain text: headings and paragraphs on
// lines of their own, list items with a bullet, table cells as "term: text",
// superscripts as Unicode superscripts.
std::string PlainText(std::string_view html);

}  // namespace fsr::app
