// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fsr::app {

// What a test hides from the student because it would give the answer
// away (the teacher's key has it): set by a link or the command's option
// only, never by a control, and kept in the address. What is hidden is
// absent, not only out of sight: no face shows it, no screen reader reads
// it, no file the log saves holds it.
struct Hidden {
  bool evaluation = false;  // the log's results: its rows only
  bool measure = false;   // "Durchmesser messen", the program's diameters, the marks a circle meets
  bool electron = false;  // the moving electron's numbers (v, r and T)
  bool coils = false;     // the coils' data: their page, the field B, the tube's choice
  bool operator==(const Hidden&) const = default;
  bool any() const { return evaluation || measure || electron || coils; }
};

// The words of a link's or the command's list ("hide=evaluation,measure"),
// in the order of Hidden's members.
inline constexpr std::array<std::string_view, 4> kHiddenWords = {"evaluation", "measure",
                                                                 "electron", "coils"};
// The parts a list of those words names, separated by commas; none where a
// word is none of them (or the list is empty).
std::optional<Hidden> HiddenFromWord(std::string_view list);
// The list again, in the order of kHiddenWords; empty for nothing hidden.
std::string HiddenWord(const Hidden& hidden);

// Which of the log's columns (ColumnTitles) a face shows while `hidden`
// holds: the results' columns go with the evaluation, the program's
// diameter with the measuring, the field with the coils.
std::vector<bool> ShownColumns(const Hidden& hidden);

}  // namespace fsr::app
