// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/apparatus_sliders.h"
#include "app/catalogue.h"
#include "app/measurement_log.h"
#include "app/settings.h"
#include "render/raster.h"

namespace fsr::app {

// Individual worksheets for a class: each variant a page of its own with its
// own settings of one task, then the teacher's answer key, every figure of
// which comes from the model (the path's diameter, the log's evaluation).
// What a page shows is decided here; a face only lays it out on paper.
enum class WorksheetTask : std::uint8_t {
  kCircle,      // read the circle's diameter off the picture, compute e/m
  kSeries,      // a table of readings to evaluate with the line through the origin
  kHelix,       // the gun turned: radius and pitch, the velocity along and across the field
  kEarthField,  // one setting at two headings: the earth's horizontal field
};
// The words --task takes, in the order of WorksheetTask.
inline constexpr std::array<std::string_view, 4> kTaskWords = {"circle", "series", "helix",
                                                               "earth-field"};
std::optional<WorksheetTask> TaskOfWord(std::string_view word);

inline constexpr int kMostVariants = 40;

// The tube head-on as the program draws it, the part of the frame around the
// bulb that is printed, and its scale in the beam's plane: at pixels_per_cm
// pixels to the centimetre 1 cm of the picture is 1 cm in the tube; it is
// printed print_scale times that (1: at its true size).
struct SheetPicture {
  int size = 0;              // the printed square's side, pixels
  std::vector<Rgb> pixels;   // row by row
  double pixels_per_cm = 0;  // in the beam's plane (z = 0)
  double print_scale = 1;
  std::string caption;  // beneath it: the scale, and what the marks on the axes mean
};

// Pictures side by side, each with its caption (two views, two settings).
struct SheetPictures {
  std::vector<SheetPicture> row;
};

// A paragraph, or a line in bold.
struct SheetText {
  SheetText(std::string line, bool bold = false) : text(std::move(line)), strong(bold) {}
  std::string text;
  bool strong = false;
};
// A table: the first row is the header; an empty cell is one to fill in.
struct SheetTable {
  std::vector<std::vector<std::string>> rows;
};
// Room for the working, under its label, down to the page's foot.
struct SheetWorking {
  std::string label;
};
using SheetBlock = std::variant<SheetText, SheetPicture, SheetPictures, SheetTable, SheetWorking>;

// One printed page: a heading, then its blocks top to bottom. Blocks that
// do not fit go on to a page of their own under the same heading.
struct SheetPage {
  std::string heading;
  std::vector<SheetBlock> blocks;
};

// What the key says of a variant, as figures a test can compare with the
// model: its readings (one row for a circle, a row for each heading of the
// earth's field), the exact diameter of each row's path, and the log's
// evaluation of the readings; for a helix its pitch from the path.
struct VariantKey {
  std::vector<Measurement> rows;
  std::vector<std::string> evaluation;
  std::optional<double> pitch_cm;
  std::vector<std::string> worked;  // the task's own working (a helix's speeds, the earth's field)
};

struct Worksheets {
  std::string title;             // the document's
  std::vector<SheetPage> pages;  // one per variant, then the key's
  std::vector<VariantKey> keys;  // one per variant
};

// What the teacher asked for: the task, how many variants, the seed that
// makes them (the same seed, the same sheets), and the tube, the physics and
// the log's uncertainties as options set them.
struct WorksheetRequest {
  WorksheetTask task = WorksheetTask::kCircle;
  int variants = 1;
  std::uint32_t seed = 1;
  GivenSettings settings;
};

// The sheets in the catalogue's language, numbers with its decimal sign.
Worksheets MakeWorksheets(const WorksheetRequest& request, const Catalogue& texts);

}  // namespace fsr::app
