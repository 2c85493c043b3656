// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/catalogue.h"
#include "app/control_id.h"

#include "render/raster.h"

namespace fsr::app {

// The window as designed, as data: every control with its place, size,
// caption, colours, font, range and start state. The faces build their
// controls from this table; every other reader (the snapshot command's
// ranges and help, the start-up view, tests, tools, benchmarks) asks it too,
// so each of these facts is written once.

enum class Kind {
  Form,
  Panel,
  PaintBox,
  ScrollBar,
  Button,
  Label,
  Edit,
  CheckBox,
  RadioButton,
  Image
};

// Fonts by pixel height at 96 dots per inch: regular 11 (8 pt), bold 13
// ("bold 10") and bold 16 ("bold 12").
struct Font {
  int pixel_size = 11;
  bool bold = false;
  double letter_spacing = 0;  // pixels added between letters (negative: tighter)
};
inline constexpr Font kRegular{11, false};
inline constexpr Font kBold10{13, true};
inline constexpr Font kBold12{16, true};

// A scroll bar's range and steps, in the slider's own units.
struct ScrollRange {
  bool vertical = false;
  int min = 0, max = 0;
  int small_step = 1;  // per arrow click or arrow key
  int page_step = 5;   // per click beside the thumb, PageUp/PageDown
  int start = 0;
  // Shift+PageUp/PageDown on the apparatus's sliders: a step a lesson goes
  // in (10 V, 0.1 A, 10 degrees); 0 where the page step serves.
  int large_step = 0;
  // The keys of a value control (the slider of WAI-ARIA), not of a scroll
  // bar: Up, PageUp and Shift+PageUp raise the value, Down, PageDown and
  // Shift+PageDown lower it. The apparatus's sliders are such controls.
  bool value_keys = false;
};

struct ControlDesign {
  Id id = Id::Window;     // the control's place in Form1Design()
  std::string_view name;  // the control's name, also its object name or element id
  Kind kind = Kind::Label;
  std::string_view parent;  // empty for the window itself
  int left = 0, top = 0;    // pixels within the parent
  int width = 0, height = 0;
  std::string_view caption;  // UTF-8, German, context "Form1"; the window's title for the form
  std::optional<Rgb> text;   // caption colour; none: the platform's text colour
  std::optional<Rgb> face;   // fill colour; none: transparent or the platform's face
  Font font = kRegular;
  ScrollRange range{};       // scroll bars only
  bool checked = false;      // check boxes and radio buttons at start
  bool visible = true;       // at start
  int tab = 0;               // place in the keyboard order from 1; 0: no tab stop
  std::string_view picture;  // images: file name in assets/
};

// Every control of the window, parents before their children, and within a
// parent in the order they are stacked from bottom to top.
std::span<const ControlDesign> Form1Design();

// The control of an id.
const ControlDesign& Design(Id id);
inline std::string_view NameOf(Id id) {
  return Design(id).name;
}

// The control of a design name, none for a name that is no control's: how a
// name from outside (a face's widget, a page's element, a test) becomes an id.
std::optional<Id> FindControl(std::string_view name);

// Why an action on the control named `name` was refused, in English for a
// developer's console or log: "no control is named “Button10”".
std::string Explain(Refusal refusal, std::string_view name);

// The control named `name`, for names written in the program and its tests:
// an unknown name there is a programming error and stops the program.
const ControlDesign& Design(std::string_view name);

// The contrast ratio of two colours, 1 to 21, from their relative
// luminance in sRGB as readability guidelines define it ((L1 + 0.05) /
// (L2 + 0.05), the lighter over the darker).
double ContrastRatio(Rgb a, Rgb b);

// The colour a control's caption is drawn on: its own face, or the nearest
// face among its parents.
Rgb GroundOf(const ControlDesign& control);

// A caption's colour in the designed view or in the high-contrast view. The
// high-contrast view keeps every designed colour that reaches 7:1 against its
// ground and replaces the others by black or white, whichever contrasts more
// (the white captions on the light grey groups become black).
std::optional<Rgb> TextColour(const ControlDesign& control, bool high_contrast);

// The file in assets/ that an image shows in `language`: the information
// pages have words and come in each language ("info_en.jpg"); a picture
// without words is the same in all.
std::string PictureFile(const ControlDesign& image, Language language);

// The client area the controls need: the designed height, and the width up
// to the right edge of the rightmost control plus the same margin as on the
// left.
struct Size {
  int width = 0, height = 0;
};
Size ClientAreaNeeded();

// Number of beam widths offered (RadioButton1 .. RadioButtonN).
inline constexpr int kBeamWidths = 5;

}  // namespace fsr::app
