#include "app/accessible_texts.h"

#include <cmath>

#include "app/form1_model.h"
#include "app/form_design.h"
#include "app/measurement_log.h"
#include "app/number_format.h"
#include "sim/trajectory.h"

namespace fsr::app {

namespace {

std::string T(const Catalogue& texts, const char* source) {
  return texts.Translate("Access", source);
}

struct Named {
  std::string_view control;
  const char* name;
  const char* unit;  // sliders: the unit of the field beside them
};
constexpr Named kNames[] = {
    {"ScrollBar1", FSR_TR_NOOP("Access", "Drehung um die x-Achse"), FSR_TR_NOOP("Access", "Grad")},
    {"ScrollBar2", FSR_TR_NOOP("Access", "Drehung links-rechts"), FSR_TR_NOOP("Access", "Grad")},
    {"ScrollBar3", FSR_TR_NOOP("Access", "Spulenstrom"), "A"},
    {"ScrollBar4", FSR_TR_NOOP("Access", "Beschleunigungsspannung"), "V"},
    {"ScrollBar5", FSR_TR_NOOP("Access", "Winkel der Elektronenkanone"),
     FSR_TR_NOOP("Access", "Grad")},
    {"Edit7", FSR_TR_NOOP("Access", "Drehung um die x-Achse in Grad"), nullptr},
    {"Edit8", FSR_TR_NOOP("Access", "Drehung links-rechts in Grad"), nullptr},
    {"Edit1", FSR_TR_NOOP("Access", "Beschleunigungsspannung in Volt"), nullptr},
    {"Edit2", FSR_TR_NOOP("Access", "Spulenstrom in Ampere"), nullptr},
    {"Edit3", FSR_TR_NOOP("Access", "Winkel der Elektronenkanone in Grad"), nullptr},
    {"Button3", FSR_TR_NOOP("Access", "Ansicht auf 0 Grad zurücksetzen"), nullptr},
    {"Button5", FSR_TR_NOOP("Access", "Spulenstrom auf null"), nullptr},
    {"Button4", FSR_TR_NOOP("Access", "Winkel auf null"), nullptr},
    {"RadioButton1", FSR_TR_NOOP("Access", "Strahl 1 Pixel dick"), nullptr},
    {"RadioButton2", FSR_TR_NOOP("Access", "Strahl 2 Pixel dick"), nullptr},
    {"RadioButton3", FSR_TR_NOOP("Access", "Strahl 3 Pixel dick"), nullptr},
    {"RadioButton4", FSR_TR_NOOP("Access", "Strahl 4 Pixel dick"), nullptr},
    {"RadioButton5", FSR_TR_NOOP("Access", "Strahl 5 Pixel dick"), nullptr},
    {"PaintBox1", FSR_TR_NOOP("Access", "Das Fadenstrahlrohr"), nullptr},
};

const Named* Find(std::string_view control) {
  for (const Named& n : kNames) {
    if (n.control == control) return &n;
  }
  return nullptr;
}

// The field beside each slider.
std::string_view FieldOf(std::string_view bar) {
  if (bar == "ScrollBar1") return "Edit7";
  if (bar == "ScrollBar2") return "Edit8";
  if (bar == "ScrollBar3") return "Edit2";
  if (bar == "ScrollBar4") return "Edit1";
  return "Edit3";
}

}  // namespace

std::string AccessibleName(std::string_view control, const Catalogue& texts) {
  const Named* n = Find(control);
  return n ? T(texts, n->name) : std::string();
}

std::string SliderValueText(const Form1Model& model, std::string_view bar) {
  const Named* n = Find(bar);
  if (!n || !n->unit) return {};
  return T(model.texts(), n->name) + " " + model.Text(FieldOf(bar)) + " " +
         T(model.texts(), n->unit);
}

std::string PictureDescription(const Form1Model& model) {
  // An information page lies over the picture: nothing of the beam is seen.
  if (model.page() != Page::Simulation) return {};
  const Catalogue& texts = model.texts();
  const SimState& s = model.world().state;
  const Apparatus& apparatus = model.world().apparatus;
  const bool leaves = s.SampleCount < MaxSamples(apparatus);
  const std::string leaving =
      leaves ? T(texts, FSR_TR_NOOP("Access", ", die den Glaskolben verlässt")) : std::string();
  const int angle = model.Position("ScrollBar5");
  if (s.B == 0) {
    return T(texts, FSR_TR_NOOP("Access", "Elektronenstrahl: eine gerade Bahn ohne Magnetfeld")) +
           leaving;
  }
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
  // r = m v / (e B) with v from 2eU/m.
  const double v = std::sqrt(s.U * static_cast<double>(apparatus.two_charge_over_mass));
  const double radius_cm =
      v / (SpecificCharge(apparatus) * std::fabs(static_cast<double>(s.B))) * 100;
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
  std::string_view picture;
  for (const ControlDesign& c : Form1Design()) {
    if (c.kind == Kind::ScrollBar) spoken.push_back({c.name, SliderValueText(model, c.name)});
    if (c.kind == Kind::PaintBox) picture = c.name;
  }
  spoken.push_back({picture, PictureDescription(model)});
  return spoken;
}

}  // namespace fsr::app
