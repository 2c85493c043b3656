// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/settings.h"

namespace fsr::app {

// What fadenstrahlrohr-snapshot was asked for: the settings, and what the
// command itself does with the result.
struct SnapshotOptions {
  GivenSettings settings;
  std::string out;            // file to write; its extension picks the format
  std::string format;         // "png", "jpg" or "bmp"
  std::string path_csv;       // where the command writes the path as a table
  std::string evaluate;       // a saved series to evaluate instead of a picture
  std::string worksheet;      // worksheets to write (PDF) instead of a picture
  std::string teacher_notes;  // the teacher's notes to write (PDF) instead
  bool window = false;        // the whole window instead of the picture
  bool help = false;
};

// The command line parsed, or the one-line reason it cannot be.
struct ParsedSnapshot {
  std::optional<SnapshotOptions> options;
  std::string error;  // empty when options are set
};

// Messages in the catalogue's language.
ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args,
                                      const Catalogue& texts = German());

// The --help text, with the ranges and start values of the window's sliders,
// in the catalogue's language.
std::string SnapshotUsage(const Catalogue& texts = German());

// The command's language: German in a German locale ("de_DE.UTF-8", "de_AT"),
// English in every other, "C" included.
Language CommandLanguage(std::string_view locale);

}  // namespace fsr::app
