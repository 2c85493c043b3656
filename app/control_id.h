// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace fsr::app {

// The window's controls by what they are, in the order of Form1Design(): an
// id is a control's index in the design table (a check at compile time keeps
// the two in step). Code names controls by id; the design's names
// ("ScrollBar4") are data, for the faces' widgets and elements and for tests.
enum class Id : std::uint8_t {
  Window,          // Form1
  Picture,         // PaintBox1
  RotXSlider,      // ScrollBar1, "um die x-Achse"
  RotYSlider,      // ScrollBar2, "links <-> rechts"
  ViewZero,        // Button3, both view sliders to 0
  SidePanel,       // Panel6
  ViewPanel,       // Panel2
  ViewTitle,       // Label12, "Drehung des Würfels"
  ViewHint,        // Label9
  RotXLabel,       // Label13
  RotXEdit,        // Edit7
  RotXUnit,        // Label15
  RotYLabel,       // Label14
  RotYEdit,        // Edit8
  RotYUnit,        // Label16
  DisplayPanel,    // Panel3
  AxesBox,         // CheckBox1, "Koordinatensystem"
  XAxisBox,        // CheckBox2
  YAxisBox,        // CheckBox3
  ZAxisBox,        // CheckBox4
  CubeBox,         // CheckBox5, "Würfel sichtbar"
  CoilsBox,        // CheckBox6, "Helmholtzspulen sichtbar"
  BeamWidthLabel,  // Label7
  BeamWidth1,      // RadioButton1 .. RadioButton5, the beam's width in pixels
  BeamWidth2,
  BeamWidth3,
  BeamWidth4,
  BeamWidth5,
  ApparatusPanel,   // Panel1
  VoltageSymbol,    // Label2, "U"
  VoltageIndex,     // Label11, "a"
  VoltageEquals,    // Label1, "="
  VoltageEdit,      // Edit1
  VoltageUnit,      // Label6, "Volt"
  VoltageSlider,    // ScrollBar4
  CurrentLabel,     // Label10, "Spulenstrom I  = "
  CurrentEdit,      // Edit2
  CurrentUnit,      // Label5
  CurrentZero,      // Button5, "Null"
  CurrentSlider,    // ScrollBar3
  AngleLabel,       // Label3, "Winkel ="
  AngleEdit,        // Edit3
  AngleUnit,        // Label4, "Grad"
  AngleZero,        // Button4, "Null"
  AngleSlider,      // ScrollBar5
  CreditPicture,    // Image2
  Credit,           // Label8, "Fadenstrahlrohr 0.1.0"
  ButtonBar,        // Panel7
  InfoButton,       // Button1, "Info"
  InfoBackButton,   // Button6, "Simulation" in the place of "Info"
  CoilsButton,      // Button7, "Spulendaten"
  CoilsBackButton,  // Button8, "Simulation" in the place of "Spulendaten"
  EndButton,        // Button2, "ENDE"
  LogButton,        // Button9, "Messprotokoll"
  PagePanel,        // Panel4, over the picture while a page is shown
  InfoPage,         // Image1
  CoilsPage,        // Image3
  CoilsNote,        // Label17, the chosen tube's coils over the page's designed ones
};

inline constexpr int kControlCount = static_cast<int>(Id::CoilsNote) + 1;

constexpr int IndexOf(Id id) {
  return static_cast<int>(id);
}

// The beam-width button for `width` pixels (1 to 5).
constexpr Id BeamWidthButton(int width) {
  return static_cast<Id>(static_cast<int>(Id::BeamWidth1) + width - 1);
}

// Why a user's action named by a face was not taken.
enum class Refusal : std::uint8_t {
  None,            // taken
  UnknownControl,  // no control of the window has that name
  WrongKind,       // the control cannot take this action (a click on a slider)
};

}  // namespace fsr::app
