// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/catalogue.h"
#include "app/info_pages.h"
#include "render/frame.h"

#ifndef FSR_VERSION
// The value has to be a string literal, because the credit's caption joins it to "Fadenstrahlrohr
// " by placing the two literals side by side. A definition handed in by the build must therefore
// include its quotes, or the table does not compile. With this fallback the caption reads
// "Fadenstrahlrohr 0".
#define FSR_VERSION "0"
#endif

namespace fsr::app {

namespace {

// Face of the window itself, and so the last stop of the search in GroundOf: a control is judged
// against this colour when neither it nor a panel around it has a face.
constexpr Rgb kWindowColour = MakeRgb(38, 74, 74);
// Dark enough for white captions in both views: its relative luminance is about 0.084, which gives
// white 1.05 / 0.134, about 7.8:1, above the limit of 7 in TextColour.
constexpr Rgb kColumnColour = MakeRgb(82, 82, 82);  // control column and button bar
// With a relative luminance of about 0.386 this grey gives white about 2.4:1 and black about
// 8.7:1. White captions on it are therefore replaced in the high-contrast view, while black ones
// stay as they are.
constexpr Rgb kGroupColour = MakeRgb(167, 167, 167);
// White and black serve twice: as designed caption colours in the table, and as the two candidates
// TextColour picks from when a designed colour falls short.
constexpr Rgb kWhite = MakeRgb(255, 255, 255);
constexpr Rgb kBlack = MakeRgb(0, 0, 0);

// "Spulenstrom I  = " runs up to the field beside it; set a little tighter,
// its equals sign stays clear of the field in every font we may get.
constexpr Font kTightBold12{16, true, -0.6};

// Every field left out of an entry keeps the default written on it; GCC 12
// warns about designated initialisers that leave fields out all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr ControlDesign kForm1[] = {
    {.id = Id::Window, .name = "Form1", .kind = Kind::Form, .width = 905, .height = 763,
     .caption = FSR_TR_NOOP("Form1", "Das Fadenstrahlrohr zur e/m-Bestimmung      "), .face = kWindowColour},

    // The simulation view.
    {.id = Id::Picture, .name = "PaintBox1", .kind = Kind::PaintBox, .parent = "Form1",
     .left = 8, .top = 8, .width = kFrameSize, .height = kFrameSize},
    {.id = Id::RotXSlider, .name = "ScrollBar1", .kind = Kind::ScrollBar, .parent = "Form1",
     .left = 612, .top = 8, .width = 12, .height = 598,
     .range = {.vertical = true, .min = -180, .max = 180, .start = 7}, .tab = 1},
    {.id = Id::RotYSlider, .name = "ScrollBar2", .kind = Kind::ScrollBar, .parent = "Form1",
     .left = 8, .top = 612, .width = 598, .height = 12,
     .range = {.min = -180, .max = 180, .start = -16}, .tab = 2},
    // A white caption needs a dark face to be read.
    {.id = Id::ViewZero, .name = "Button3", .kind = Kind::Button, .parent = "Form1",
     .left = 608, .top = 610, .width = 18, .height = 18, .caption = "0",
     .text = kWhite, .face = kColumnColour, .font = kBold12, .tab = 3},

    // The control column.
    {.id = Id::SidePanel, .name = "Panel6", .kind = Kind::Panel, .parent = "Form1",
     .left = 632, .top = 8, .width = 378, .height = 681,
     .text = kWhite, .face = kColumnColour, .font = kBold10},

    // Rotation of the view.
    {.id = Id::ViewPanel, .name = "Panel2", .kind = Kind::Panel, .parent = "Panel6",
     .left = 8, .top = 8, .width = 362, .height = 153, .face = kGroupColour, .font = kBold10},
    {.id = Id::ViewTitle, .name = "Label12", .kind = Kind::Label, .parent = "Panel2",
     .left = 88, .top = 8, .width = 145, .height = 16, .caption = FSR_TR_NOOP("Form1", "Drehung des Würfels"),
     .text = kBlack, .font = kBold10},
    {.id = Id::ViewHint, .name = "Label9", .kind = Kind::Label, .parent = "Panel2",
     .left = 68, .top = 32, .width = 189, .height = 16, .caption = FSR_TR_NOOP("Form1", "(mithilfe der Schieberegler)"),
     .text = kBlack, .font = kBold10},
    {.id = Id::RotXLabel, .name = "Label13", .kind = Kind::Label, .parent = "Panel2",
     .left = 56, .top = 76, .width = 106, .height = 16, .caption = FSR_TR_NOOP("Form1", "um die x-Achse"),
     .text = kBlack, .font = kBold10},
    {.id = Id::RotXEdit, .name = "Edit7", .kind = Kind::Edit, .parent = "Panel2",
     .left = 168, .top = 72, .width = 41, .height = 22, .text = kBlack, .font = kBold10, .tab = 4},
    {.id = Id::RotXUnit, .name = "Label15", .kind = Kind::Label, .parent = "Panel2",
     .left = 216, .top = 76, .width = 35, .height = 16, .caption = FSR_TR_NOOP("Form1", "Grad"),
     .text = kBlack, .font = kBold10},
    {.id = Id::RotYLabel, .name = "Label14", .kind = Kind::Label, .parent = "Panel2",
     .left = 56, .top = 108, .width = 104, .height = 16, .caption = FSR_TR_NOOP("Form1", "links <-> rechts"),
     .text = kBlack, .font = kBold10},
    {.id = Id::RotYEdit, .name = "Edit8", .kind = Kind::Edit, .parent = "Panel2",
     .left = 168, .top = 104, .width = 41, .height = 22, .text = kBlack, .font = kBold10, .tab = 5},
    {.id = Id::RotYUnit, .name = "Label16", .kind = Kind::Label, .parent = "Panel2",
     .left = 216, .top = 108, .width = 35, .height = 16, .caption = FSR_TR_NOOP("Form1", "Grad"),
     .text = kBlack, .font = kBold10},

    // Display switches.
    {.id = Id::DisplayPanel, .name = "Panel3", .kind = Kind::Panel, .parent = "Panel6",
     .left = 8, .top = 176, .width = 362, .height = 209, .face = kGroupColour, .font = kBold10},
    {.id = Id::AxesBox, .name = "CheckBox1", .kind = Kind::CheckBox, .parent = "Panel3",
     .left = 40, .top = 16, .width = 161, .height = 17, .caption = FSR_TR_NOOP("Form1", "Koordinatensystem"),
     .text = kWhite, .face = kGroupColour, .font = kBold10, .tab = 6},
    {.id = Id::XAxisBox, .name = "CheckBox2", .kind = Kind::CheckBox, .parent = "Panel3",
     .left = 208, .top = 16, .width = 97, .height = 17, .caption = FSR_TR_NOOP("Form1", "x-Achse"),
     .text = kWhite, .font = kBold10, .checked = true, .visible = false, .tab = 7},
    {.id = Id::YAxisBox, .name = "CheckBox3", .kind = Kind::CheckBox, .parent = "Panel3",
     .left = 208, .top = 40, .width = 97, .height = 17, .caption = FSR_TR_NOOP("Form1", "y-Achse"),
     .text = kWhite, .font = kBold10, .checked = true, .visible = false, .tab = 8},
    {.id = Id::ZAxisBox, .name = "CheckBox4", .kind = Kind::CheckBox, .parent = "Panel3",
     .left = 208, .top = 64, .width = 97, .height = 17, .caption = FSR_TR_NOOP("Form1", "z-Achse"),
     .text = kWhite, .font = kBold10, .checked = true, .visible = false, .tab = 9},
    {.id = Id::CubeBox, .name = "CheckBox5", .kind = Kind::CheckBox, .parent = "Panel3",
     .left = 40, .top = 96, .width = 145, .height = 17, .caption = FSR_TR_NOOP("Form1", "Würfel sichtbar"),
     .text = kWhite, .font = kBold10, .checked = true, .tab = 10},
    {.id = Id::CoilsBox, .name = "CheckBox6", .kind = Kind::CheckBox, .parent = "Panel3",
     .left = 40, .top = 120, .width = 209, .height = 17, .caption = FSR_TR_NOOP("Form1", "Helmholtzspulen sichtbar"),
     .text = kWhite, .font = kBold10, .tab = 16},
    {.id = Id::BeamWidthLabel, .name = "Label7", .kind = Kind::Label, .parent = "Panel3",
     .left = 40, .top = 156, .width = 195, .height = 16, .caption = FSR_TR_NOOP("Form1", "Dicke des Elektronenstrahls"),
     .text = kBlack, .font = kBold10},
    {.id = Id::BeamWidth1, .name = "RadioButton1", .kind = Kind::RadioButton, .parent = "Panel3",
     .left = 48, .top = 176, .width = 33, .height = 17, .caption = "1",
     .text = kWhite, .font = kBold10, .tab = 11},
    {.id = Id::BeamWidth2, .name = "RadioButton2", .kind = Kind::RadioButton, .parent = "Panel3",
     .left = 88, .top = 176, .width = 33, .height = 17, .caption = "2",
     .text = kWhite, .font = kBold10, .checked = true, .tab = 12},
    {.id = Id::BeamWidth3, .name = "RadioButton3", .kind = Kind::RadioButton, .parent = "Panel3",
     .left = 128, .top = 176, .width = 33, .height = 17, .caption = "3",
     .text = kWhite, .font = kBold10, .tab = 13},
    {.id = Id::BeamWidth4, .name = "RadioButton4", .kind = Kind::RadioButton, .parent = "Panel3",
     .left = 168, .top = 176, .width = 33, .height = 17, .caption = "4",
     .text = kWhite, .font = kBold10, .tab = 14},
    {.id = Id::BeamWidth5, .name = "RadioButton5", .kind = Kind::RadioButton, .parent = "Panel3",
     .left = 208, .top = 176, .width = 33, .height = 17, .caption = "5",
     .text = kWhite, .font = kBold10, .tab = 15},

    // Apparatus settings.
    {.id = Id::ApparatusPanel, .name = "Panel1", .kind = Kind::Panel, .parent = "Panel6",
     .left = 8, .top = 400, .width = 362, .height = 249, .face = kGroupColour, .font = kBold10},
    {.id = Id::VoltageSymbol, .name = "Label2", .kind = Kind::Label, .parent = "Panel1",
     .left = 80, .top = 18, .width = 14, .height = 20, .caption = "U", .text = kBlack, .font = kBold12},
    {.id = Id::VoltageIndex, .name = "Label11", .kind = Kind::Label, .parent = "Panel1",
     .left = 91, .top = 26, .width = 10, .height = 16, .caption = "a", .text = kBlack, .font = kBold10},
    {.id = Id::VoltageEquals, .name = "Label1", .kind = Kind::Label, .parent = "Panel1",
     .left = 104, .top = 18, .width = 11, .height = 20, .caption = "=", .text = kBlack, .font = kBold12},
    {.id = Id::VoltageEdit, .name = "Edit1", .kind = Kind::Edit, .parent = "Panel1",
     .left = 128, .top = 18, .width = 65, .height = 22, .font = kBold10, .tab = 20},
    {.id = Id::VoltageUnit, .name = "Label6", .kind = Kind::Label, .parent = "Panel1",
     .left = 198, .top = 22, .width = 28, .height = 16, .caption = FSR_TR_NOOP("Form1", "Volt"), .text = kBlack, .font = kBold10},
    {.id = Id::VoltageSlider, .name = "ScrollBar4", .kind = Kind::ScrollBar, .parent = "Panel1",
     .left = 8, .top = 48, .width = 345, .height = 12,
     .range = {.min = 10, .max = 400, .start = 250, .large_step = 10, .value_keys = true},
     .tab = 17},  // volts
    {.id = Id::CurrentLabel, .name = "Label10", .kind = Kind::Label, .parent = "Panel1",
     .left = 8, .top = 94, .width = 138, .height = 20, .caption = FSR_TR_NOOP("Form1", "Spulenstrom I  = "),
     .text = kBlack, .font = kTightBold12},
    {.id = Id::CurrentEdit, .name = "Edit2", .kind = Kind::Edit, .parent = "Panel1",
     .left = 128, .top = 94, .width = 65, .height = 22, .font = kBold10, .tab = 21},
    {.id = Id::CurrentUnit, .name = "Label5", .kind = Kind::Label, .parent = "Panel1",
     .left = 198, .top = 98, .width = 11, .height = 16, .caption = "A", .text = kBlack, .font = kBold10},
    {.id = Id::CurrentZero, .name = "Button5", .kind = Kind::Button, .parent = "Panel1",
     .left = 304, .top = 102, .width = 49, .height = 17, .caption = FSR_TR_NOOP("Form1", "Null"),
     .text = kBlack, .font = kBold10, .tab = 24},
    {.id = Id::CurrentSlider, .name = "ScrollBar3", .kind = Kind::ScrollBar, .parent = "Panel1",
     .left = 8, .top = 124, .width = 345, .height = 12,
     .range = {.min = -5000, .max = 5000, .start = 1100, .large_step = 100, .value_keys = true},
     .tab = 18},  // milliamperes
    {.id = Id::AngleLabel, .name = "Label3", .kind = Kind::Label, .parent = "Panel1",
     .left = 48, .top = 172, .width = 69, .height = 20, .caption = FSR_TR_NOOP("Form1", "Winkel ="),
     .text = kBlack, .font = kBold12},
    {.id = Id::AngleEdit, .name = "Edit3", .kind = Kind::Edit, .parent = "Panel1",
     .left = 128, .top = 170, .width = 65, .height = 22, .font = kBold10, .tab = 22},
    {.id = Id::AngleUnit, .name = "Label4", .kind = Kind::Label, .parent = "Panel1",
     .left = 198, .top = 174, .width = 35, .height = 16, .caption = FSR_TR_NOOP("Form1", "Grad"), .text = kBlack, .font = kBold10},
    {.id = Id::AngleZero, .name = "Button4", .kind = Kind::Button, .parent = "Panel1",
     .left = 304, .top = 178, .width = 49, .height = 17, .caption = FSR_TR_NOOP("Form1", "Null"),
     .text = kBlack, .font = kBold10, .tab = 23},
    {.id = Id::AngleSlider, .name = "ScrollBar5", .kind = Kind::ScrollBar, .parent = "Panel1",
     .left = 8, .top = 200, .width = 345, .height = 12,
     .range = {.min = -900, .max = 900, .start = 0, .large_step = 100, .value_keys = true},
     .tab = 19},  // tenths of a degree

    // The credit at the foot of the column.
    {.id = Id::CreditPicture, .name = "Image2", .kind = Kind::Image, .parent = "Panel6",
     .left = 168, .top = 664, .width = 16, .height = 14, .picture = "credit.png"},
    {.id = Id::Credit, .name = "Label8", .kind = Kind::Label, .parent = "Panel6",
     .left = 192, .top = 662, .width = 120, .height = 13, .caption = "Fadenstrahlrohr " FSR_VERSION,
     .text = kWhite, .font = kRegular},

    // The button bar; two pairs share a place and are shown one at a time.
    {.id = Id::ButtonBar, .name = "Panel7", .kind = Kind::Panel, .parent = "Form1",
     .left = 8, .top = 632, .width = 617, .height = 57, .face = kColumnColour, .font = kBold10},
    {.id = Id::InfoButton, .name = "Button1", .kind = Kind::Button, .parent = "Panel7",
     .left = 24, .top = 12, .width = 113, .height = 33, .caption = FSR_TR_NOOP("Form1", "Info"), .font = kBold10, .tab = 26},
    {.id = Id::InfoBackButton, .name = "Button6", .kind = Kind::Button, .parent = "Panel7",
     .left = 24, .top = 12, .width = 113, .height = 33, .caption = FSR_TR_NOOP("Form1", "Simulation"), .font = kBold10,
     .visible = false, .tab = 25},
    {.id = Id::CoilsButton, .name = "Button7", .kind = Kind::Button, .parent = "Panel7",
     .left = 160, .top = 12, .width = 113, .height = 33, .caption = FSR_TR_NOOP("Form1", "Spulendaten"), .font = kBold10,
     .tab = 28},
    {.id = Id::CoilsBackButton, .name = "Button8", .kind = Kind::Button, .parent = "Panel7",
     .left = 160, .top = 12, .width = 113, .height = 33, .caption = FSR_TR_NOOP("Form1", "Simulation"), .font = kBold10,
     .visible = false, .tab = 29},
    {.id = Id::EndButton, .name = "Button2", .kind = Kind::Button, .parent = "Panel7",
     .left = 296, .top = 12, .width = 113, .height = 33, .caption = FSR_TR_NOOP("Form1", "ENDE"), .font = kBold10, .tab = 27},
    // An addition to the designed bar: the measurement log, last in its tab order.
    {.id = Id::LogButton, .name = "Button9", .kind = Kind::Button, .parent = "Panel7",
     .left = 432, .top = 12, .width = 113, .height = 33, .caption = FSR_TR_NOOP("Form1", "Messprotokoll"), .font = kBold10,
     .tab = 30},

    // The information pages, laid over the view; Image3 above Image1.
    {.id = Id::PagePanel, .name = "Panel4", .kind = Kind::Panel, .parent = "Form1",
     .left = 8, .top = 8, .width = 620, .height = 620, .visible = false},
    {.id = Id::InfoPage, .name = "Image1", .kind = Kind::Image, .parent = "Panel4",
     .left = 1, .top = 1, .width = 617, .height = 617, .visible = false, .picture = "info.jpg"},
    {.id = Id::CoilsPage, .name = "Image3", .kind = Kind::Image, .parent = "Panel4",
     .left = 1, .top = 1, .width = 617, .height = 617, .visible = false, .picture = "coils.jpg"},
    // An addition: with another tube than the designed one, its coil data
    // laid over the page's last line, in the page's paper and ink.
    {.id = Id::CoilsNote, .name = "Label17", .kind = Kind::Label, .parent = "Panel4",
     .left = 35, .top = 548, .width = 570, .height = 30, .text = kPageInk,
     .face = kPagePaper, .font = {15, false}, .visible = false},
};
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

// The span looks at a constant table with static storage, so a caller may keep it, or references
// to its entries, for as long as the program runs. The order of the entries is part of the
// contract, since an id is also an index into them.
std::span<const ControlDesign> Form1Design() {
  return kForm1;
}

// Every entry carries the id of its place, so an id indexes the table.
constexpr bool IdsMatchPlaces() {
  // The loop below looks at existing entries only, so without this test a table lacking its last
  // control would still pass, and Design would read past the end for that id.
  if (std::size(kForm1) != static_cast<std::size_t>(kControlCount)) return false;
  for (std::size_t i = 0; i < std::size(kForm1); ++i) {
    // Two swapped entries fail here: the entry at place 1 would then carry the id of place 2.
    // IndexOf has to stay usable in constant expressions for this check to run at compile time.
    if (static_cast<std::size_t>(IndexOf(kForm1[i].id)) != i) return false;
  }
  return true;
}
// A new control needs its id and its table entry at the same place, and kControlCount must match;
// otherwise the build stops here instead of Design returning a different control.
static_assert(IdsMatchPlaces(), "the ids of control_id.h and the design table differ");

// A plain array access without a search or a range check. It relies on the assertion above for the
// match of id and place, and on the caller for an id that belongs to a control; a number cast to
// Id from outside must be checked first.
const ControlDesign& Design(Id id) {
  return kForm1[static_cast<std::size_t>(IndexOf(id))];
}

// Compares names byte for byte in table order, so case counts: "Panel1" is found and "panel1" is
// not. An empty name finds nothing, because every entry has a name. Should a name appear twice,
// the earlier entry would win.
std::optional<Id> FindControl(std::string_view name) {
  for (const ControlDesign& c : kForm1) {
    if (c.name == name) return c.id;
  }
  return std::nullopt;
}

std::string Explain(Refusal refusal, std::string_view name) {
  // The view is copied into a string first, since a string_view cannot be joined to a literal with
  // +. The curly quotes take several bytes each in UTF-8, so a console or log has to expect that
  // encoding.
  const std::string quoted = "“" + std::string(name) + "”";
  // The switch has no default, which lets a compiler that checks enum switches report a newly
  // added Refusal that has no text yet.
  switch (refusal) {
    case Refusal::None:
      // No refusal gives an empty string, so a caller can test the result for emptiness before
      // printing it.
      return {};
    case Refusal::UnknownControl:
      return "no control is named " + quoted;
    case Refusal::WrongKind:
      return "the control " + quoted + " cannot take this action";
  }
  // Reached only by a value outside the cases above; it keeps the function from running off its
  // end without a result.
  return {};
}

// Goes from name to id through FindControl and then takes the same indexed access as the overload
// for ids. Names that come from outside the program belong in FindControl, whose empty result can
// be handled, because this function ends the process on a miss.
const ControlDesign& Design(std::string_view name) {
  const std::optional<Id> id = FindControl(name);
  if (!id) {
    // A string_view need not end in a zero byte, so the length is passed as the precision of %.*s.
    // That argument must be an int, hence the cast.
    std::fprintf(stderr, "no control named %.*s in the design\n", static_cast<int>(name.size()),
                 name.data());
    // Unlike an assert, this also stops builds with NDEBUG set. It does not return, which is what
    // makes the dereference of id below valid.
    std::abort();
  }
  return Design(*id);
}

// Turns both colours into relative luminance and compares those, so the order of the arguments
// does not matter. Equal colours give 1; black and white give 1.05 / 0.05 = 21.
double ContrastRatio(Rgb a, Rgb b) {
  const auto luminance = [](Rgb rgb) {
    const auto linear = [](int channel) {
      // The divisor must be floating point: with an integer 255, each channel below 255 would
      // become 0.
      const double c = channel / 255.0;
      // sRGB is linear near black and a power curve above that. The limit 0.04045 lies between
      // channel values 10 and 11, so 0 to 10 take the division and 11 to 255 the power.
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white comes out as 1, and a grey has the luminance of its single
    // channel value: 167 gives about 0.386. Green counts most and blue least.
    return 0.2126 * linear(RedOf(rgb)) + 0.7152 * linear(GreenOf(rgb)) +
           0.0722 * linear(BlueOf(rgb));
  };
  const double la = luminance(a), lb = luminance(b);
  // The larger luminance goes on top, which keeps the ratio at 1 or more. Adding 0.05 to both also
  // keeps the divisor above zero when one colour is black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Climbs from the control through its parents by name until one has a face. Label13, for example,
// has none, so its parent Panel2 supplies the light group grey.
Rgb GroundOf(const ControlDesign& control) {
  // The loop has no end condition of its own; it ends because a chain of parents leads to the
  // form. A parent name missing from the table would abort in Design, and a circle of parents
  // without faces would loop for ever.
  for (const ControlDesign* c = &control;; c = &Design(c->parent)) {
    if (c->face) return *c->face;
    // The climb must stop here, since the form's parent is empty and looking up an empty name
    // aborts. The form in the table has a face and returns one line earlier, so this grey matters
    // only if that face is taken away.
    if (c->kind == Kind::Form) return MakeRgb(240, 240, 240);  // the platform's face
  }
}

std::optional<Rgb> TextColour(const ControlDesign& control, bool high_contrast) {
  constexpr double kEnough = 7.0;
  // A control without a colour of its own yields none in both views, leaving the choice to the
  // platform. This test must come first, because the lines below dereference control.text.
  if (!high_contrast || !control.text) return control.text;
  const Rgb ground = GroundOf(control);
  // A ratio of exactly 7 is kept. White on the control column reaches about 7.8 and stays white,
  // while white on a group, at about 2.4, goes on to the replacement.
  if (ContrastRatio(*control.text, ground) >= kEnough) return control.text;
  // A tie goes to black. The better of the two gives at least about 4.6:1 on any ground, with the
  // minimum at a luminance near 0.18, so a new mid-tone face could leave captions below 7:1 even
  // after the replacement.
  return ContrastRatio(kBlack, ground) >= ContrastRatio(kWhite, ground) ? kBlack : kWhite;
}

std::string PictureFile(const ControlDesign& image, Language language) {
  const std::string_view file = image.picture;
  // The pages with words are listed by exact file name. A new one has to be added here and needs
  // its "_en" file in assets/, otherwise the same picture is shown in every language.
  const bool has_words = file == "info.jpg" || file == "coils.jpg";
  // Returning early also covers an entry with an empty picture, which has no dot: the substr from
  // the dot below would throw for it.
  if (language == Language::German || !has_words) return std::string(file);
  const std::size_t dot = file.rfind('.');
  // The suffix goes before the extension: in "info.jpg" the dot is at 4, so "info", "_en" and
  // ".jpg" join to "info_en.jpg". Every language other than German gets this file.
  return std::string(file.substr(0, dot)) + "_en" + std::string(file.substr(dot));
}

Size ClientAreaNeeded() {
  // Relies on the window being the first entry of the table.
  const ControlDesign& form = kForm1[0];
  // Starting from the designed width means the result can grow beyond 905 but not shrink below it.
  int right = form.width;
  // Only a starting value for the minimum, larger than the left edge of the form's children.
  int margin = form.width;
  for (const ControlDesign& control : kForm1) {
    // Positions count from the parent's corner, so only direct children can be compared with the
    // form's width; controls deeper down are represented by their panel. Controls hidden at start
    // count too, so showing the information pages needs no larger window.
    if (control.parent != form.name) continue;
    right = std::max(right, control.left + control.width);
    margin = std::min(margin, control.left);
  }
  // With Panel6 as the rightmost control, right is 632 + 378 = 1010 and margin is 8, so the area
  // is 1018 by 763. The height is taken over unchecked: a child placed lower than 763 would not
  // enlarge it.
  return {right + margin, form.height};
}

}  // namespace fsr::app
