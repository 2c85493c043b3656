// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/control_id.h"

namespace fsr::app {

class Form1Model;

// What a screen reader says of the window, in the catalogue's language.

// The name of a control that a person works with or reads (sliders, fields,
// buttons whose caption alone says too little, the picture); empty where
// the caption says it.
std::string AccessibleName(Id control, const Catalogue& texts);

// A slider's value with its unit, as the field beside it shows it:
// "Spulenstrom 1,1 A", "Beschleunigungsspannung 250 V",
// "Drehung um die x-Achse 7 Grad".
std::string SliderValueText(const Form1Model& model, Id bar);

// What the picture shows: a circle with its radius, a helix, a straight line,
// and whether the beam leaves the bulb; nothing while an information page
// covers it.
std::string PictureDescription(const Form1Model& model);

// What a screen reader is told of the window's present state, by control:
// every slider's value text, in the design's order, then the picture's
// description. Both faces hand on exactly this list.
struct Spoken {
  Id control;
  std::string text;
};
std::vector<Spoken> SpokenTexts(const Form1Model& model);

}  // namespace fsr::app
