// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessible_texts.h"

#include <cmath>

#include "app/form1_model.h"
#include "app/form_design.h"
#include "app/measurement_log.h"
#include "app/number_format.h"
#include "sim/trajectory.h"

namespace fsr::app {

namespace {

// Turns the model's present state into the sentences a screen reader speaks, in the catalogue's
// language. A table ties control ids to German source names, and sliders to a unit as well; every
// lookup goes through T under the context "Access". SpokenTexts walks the window's design, takes
// SliderValueText for each scroll bar and adds PictureDescription's sentence last. Nothing is kept
// between calls, so a caller that wants fresh wording after a change has to ask again.
std::string T(const Catalogue& texts, const char* source) {
  return texts.Translate("Access", source);
}

// Both texts are untranslated German sources; T translates them when they are spoken. A null unit
// marks a control that is not a slider.
struct Named {
  Id control;
  const char* name;
  const char* unit;  // sliders: the unit of the field beside them
};
constexpr Named kNames[] = {
    {Id::RotXSlider, FSR_TR_NOOP("Access", "Drehung um die x-Achse"),
     FSR_TR_NOOP("Access", "Grad")},
    {Id::RotYSlider, FSR_TR_NOOP("Access", "Drehung links-rechts"), FSR_TR_NOOP("Access", "Grad")},
    {Id::CurrentSlider, FSR_TR_NOOP("Access", "Spulenstrom"), "A"},
    {Id::VoltageSlider, FSR_TR_NOOP("Access", "Beschleunigungsspannung"), "V"},
    {Id::AngleSlider, FSR_TR_NOOP("Access", "Winkel der Elektronenkanone"),
     FSR_TR_NOOP("Access", "Grad")},
    {Id::RotXEdit, FSR_TR_NOOP("Access", "Drehung um die x-Achse in Grad"), nullptr},
    {Id::RotYEdit, FSR_TR_NOOP("Access", "Drehung links-rechts in Grad"), nullptr},
    {Id::VoltageEdit, FSR_TR_NOOP("Access", "Beschleunigungsspannung in Volt"), nullptr},
    {Id::CurrentEdit, FSR_TR_NOOP("Access", "Spulenstrom in Ampere"), nullptr},
    {Id::AngleEdit, FSR_TR_NOOP("Access", "Winkel der Elektronenkanone in Grad"), nullptr},
    {Id::ViewZero, FSR_TR_NOOP("Access", "Ansicht auf 0 Grad zurücksetzen"), nullptr},
    {Id::CurrentZero, FSR_TR_NOOP("Access", "Spulenstrom auf null"), nullptr},
    {Id::AngleZero, FSR_TR_NOOP("Access", "Winkel auf null"), nullptr},
    {Id::BeamWidth1, FSR_TR_NOOP("Access", "Strahl 1 Pixel dick"), nullptr},
    {Id::BeamWidth2, FSR_TR_NOOP("Access", "Strahl 2 Pixel dick"), nullptr},
    {Id::BeamWidth3, FSR_TR_NOOP("Access", "Strahl 3 Pixel dick"), nullptr},
    {Id::BeamWidth4, FSR_TR_NOOP("Access", "Strahl 4 Pixel dick"), nullptr},
    {Id::BeamWidth5, FSR_TR_NOOP("Access", "Strahl 5 Pixel dick"), nullptr},
    {Id::Picture, FSR_TR_NOOP("Access", "Das Fadenstrahlrohr"), nullptr},
};

// The pointer leads into the static table and stays valid for the whole run; null means the
// control has no row.
const Named* Find(Id control) {
  for (const Named& n : kNames) {
    if (n.control == control) return &n;
  }
  return nullptr;
}

// The field beside each slider.
Id FieldOf(Id bar) {
  // An id that matches none of the four tests gets the angle's field, so a further slider needs
  // its own line here or it would speak the angle.
  if (bar == Id::RotXSlider) return Id::RotXEdit;
  if (bar == Id::RotYSlider) return Id::RotYEdit;
  if (bar == Id::CurrentSlider) return Id::CurrentEdit;
  if (bar == Id::VoltageSlider) return Id::VoltageEdit;
  return Id::AngleEdit;
}

}  // namespace

std::string AccessibleName(Id control, const Catalogue& texts) {
  const Named* n = Find(control);
  return n ? T(texts, n->name) : std::string();
}

std::string SliderValueText(const Form1Model& model, Id bar) {
  const Named* n = Find(bar);
  // Fields and buttons have rows too, but no unit; turning them away here keeps FieldOf to the
  // sliders it knows.
  if (!n || !n->unit) return {};
  // The number is the neighbouring field's own text, not the slider's position formatted again, so
  // what is spoken cannot differ from what is shown.
  return T(model.texts(), n->name) + " " + model.Text(FieldOf(bar)) + " " +
         T(model.texts(), n->unit);
}

std::string PictureDescription(const Form1Model& model) {
  // An information page lies over the picture: nothing of the beam is seen.
  if (model.page() != Page::Simulation) return {};
  const Catalogue& texts = model.texts();
  const SimState& s = model.world().state;
  const Apparatus& apparatus = model.world().apparatus;
  // A run that stopped before filling its samples counts as a beam that left the bulb.
  const bool leaves = s.run.SampleCount < MaxSamples(apparatus);
  const std::string leaving =
      leaves ? T(texts, FSR_TR_NOOP("Access", ", die den Glaskolben verlässt")) : std::string();
  const int angle = model.Position(Id::AngleSlider);
  // This has to come before the radius below, which divides by |B|.
  if (s.inputs.B == 0) {
    return T(texts, FSR_TR_NOOP("Access", "Elektronenstrahl: eine gerade Bahn ohne Magnetfeld")) +
           leaving;
  }
  // The slider counts tenths of a degree, so 900 is 90 degrees: the beam runs along the field and
  // is not bent.
  if (angle == 900 || angle == -900) {
    return T(texts,
             FSR_TR_NOOP("Access", "Elektronenstrahl: eine gerade Bahn längs des Magnetfelds")) +
           leaving;
  }
  if (angle != 0) {
    return T(texts,
             FSR_TR_NOOP("Access", "Elektronenstrahl: eine Schraubenlinie um die Feldrichtung")) +
           leaving;
  }
  // A test that hides the measuring hides the radius a screen reader would hear.
  if (model.hidden().measure) {
    return leaves ? T(texts, FSR_TR_NOOP("Access",
                                         "Elektronenstrahl: ein Kreisbogen, der den Glaskolben "
                                         "verlässt"))
                  : T(texts, FSR_TR_NOOP("Access", "Elektronenstrahl: eine Kreisbahn"));
  }
  // r = m v / (e B) with v from 2eU/m.
  const double v = std::sqrt(s.inputs.U * static_cast<double>(apparatus.two_charge_over_mass));
  // Metres times 100 gives centimetres, and the absolute value keeps the radius positive when the
  // field is reversed. With U = 250 V, B = 1 mT and e/m of about 1.76e11 C/kg, v is about 9.4e6
  // m/s and the radius about 5.3 cm.
  const double radius_cm =
      v / (SpecificCharge(apparatus) * std::fabs(static_cast<double>(s.inputs.B))) * 100;
  // Rounded to one decimal place: 5.33 becomes 53.3, then 53, then 5.3.
  const std::string radius =
      FormatFloat(std::round(radius_cm * 10) / 10, model.decimal_separator());
  if (leaves) {
    return Fill(T(texts, FSR_TR_NOOP("Access",
                                     "Elektronenstrahl: ein Kreisbogen mit %1 cm Radius, "
                                     "der den Glaskolben verlässt")),
                {radius});
  }
  return Fill(T(texts, FSR_TR_NOOP("Access", "Elektronenstrahl: eine Kreisbahn mit %1 cm Radius")),
              {radius});
}

std::vector<Spoken> SpokenTexts(const Form1Model& model) {
  std::vector<Spoken> spoken;
  for (const ControlDesign& c : Form1Design()) {
    if (c.kind == Kind::ScrollBar) spoken.push_back({c.id, SliderValueText(model, c.id)});
  }
  // The picture keeps its entry even when its text is empty, so the list's length and order do not
  // depend on the state.
  spoken.push_back({Id::Picture, PictureDescription(model)});
  return spoken;
}

}  // namespace fsr::app
