// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/electron_motion.h"

#include <cmath>
#include <numbers>

#include "app/number_format.h"
#include "scene/electron.h"

namespace fsr::app {

namespace {

// Turns the present inputs and apparatus into the captions, numbers and sentences that go with the
// moving electron. The two caption functions walk the header's tables in order, so a caption's
// position in the result is its entry's index in the table. ElectronNumbers works in closed form
// from voltage, field and gun angle, not from the computed path, and ElectronSpoken picks its
// sentence from the same field and angle. Nothing here keeps state, and each text is looked up in
// the "Electron" context.
std::string T(const Catalogue& texts, std::string_view source) {
  return texts.Translate("Electron", source);
}

}  // namespace

std::vector<std::string> MotionSpeedCaptions(const Catalogue& texts) {
  std::vector<std::string> captions;
  for (const double speed : kMotionSpeeds) {
    // The cast drops a fraction: a speed of 2.5 would be captioned as 2, so the entries of
    // kMotionSpeeds need to stay whole.
    captions.push_back(Fill(T(texts, FSR_TR_NOOP("Electron", "%1 ns je Sekunde")),
                            {FormatInt(static_cast<int>(speed))}));
  }
  return captions;
}

std::vector<std::string> ArrowCaptions(const Catalogue& texts) {
  std::vector<std::string> captions;
  for (const ArrowSwitch& arrow : kArrowSwitches)
    captions.push_back(Fill(T(texts, arrow.caption), {FormatInt(static_cast<int>(kArrowScaleNs))}));
  return captions;
}

std::vector<std::string> ElectronNumbers(const World& world, double ns, const Catalogue& texts,
                                         std::string_view separator) {
  const Apparatus& a = world.apparatus;
  const SimState& state = world.state;
  const double em = static_cast<double>(a.charge / a.mass);
  // From e·U = m·v²/2 follows v = sqrt(U · 2e/m): 200 V and e/m = 1.76e11 C/kg give about 8.39e6
  // m/s.
  const double v =
      std::sqrt(static_cast<double>(state.inputs.U) * static_cast<double>(a.two_charge_over_mass));
  std::vector<std::string> lines;
  // The Lorentz force stands across the velocity: it turns it, and its
  // magnitude stays.
  lines.push_back(Fill(
      T(texts, FSR_TR_NOOP("Electron", "|v| = %1 m/s, die Kraft ändert nur die Richtung von v")),
      {FormatScientific(v, 3, separator)}));
  // The sign of B only decides which way round the electron goes; radius and period need the
  // magnitude. Zero has to stay out of the branch below, which divides by it.
  const double B = std::fabs(static_cast<double>(state.inputs.B));
  if (B > 0) {
    const double theta = static_cast<double>(state.inputs.Theta);
    const double across = v * std::cos(theta), along = v * std::sin(theta);
    // Neither the speed nor the gun's angle enters the period: 1 mT with e/m = 1.76e11 C/kg gives
    // 2π / 1.76e8, about 35.7 ns.
    const double period = 2 * std::numbers::pi / (em * B);
    // On a helix the radius is that of the velocity across the field.
    const std::string_view radius = std::fabs(along) > 0
                                        ? FSR_TR_NOOP("Electron", "r = m·v⊥/(e·B) = %1 cm")
                                        : FSR_TR_NOOP("Electron", "r = m·v/(e·B) = %1 cm");
    lines.push_back(Fill(T(texts, radius), {FormatFixed(across / (em * B) * 100, 2, separator)}));
    lines.push_back(Fill(T(texts, FSR_TR_NOOP("Electron", "T = 2π·m/(e·B) = %1 ns")),
                         {FormatFixed(period * 1e9, 1, separator)}));
    if (std::fabs(along) > 0) {
      lines.push_back(
          Fill(T(texts, FSR_TR_NOOP("Electron", "v∥ = %1 m/s längs B, v⊥ = %2 m/s quer")),
               {FormatScientific(std::fabs(along), 3, separator),
                FormatScientific(std::fabs(across), 3, separator)}));
      // The pitch is the way along the field in one period, in cm: 8.39e6 m/s at 30 degrees has
      // 4.195e6 m/s along B, and in 35.7 ns that makes about 15.0 cm.
      lines.push_back(Fill(T(texts, FSR_TR_NOOP("Electron", "Ganghöhe h = v∥·T = %1 cm")),
                           {FormatFixed(std::fabs(along) * period * 100, 2, separator)}));
    }
    // The period is in seconds, so the time is converted before dividing: 50 ns at a period of
    // 35.7 ns are 1.40 revolutions.
    lines.push_back(
        Fill(T(texts, FSR_TR_NOOP("Electron", "t = %1 ns, %2 Umläufe")),
             {FormatFixed(ns, 1, separator), FormatFixed(ns * 1e-9 / period, 2, separator)}));
  } else {
    lines.push_back(
        Fill(T(texts, FSR_TR_NOOP("Electron", "t = %1 ns")), {FormatFixed(ns, 1, separator)}));
  }
  return lines;
}

std::string ElectronSpoken(const World& world, const Catalogue& texts) {
  if (world.state.inputs.B == 0)
    return T(texts,
             FSR_TR_NOOP("Electron",
                         "Ohne Magnetfeld wirkt keine Kraft: das Elektron fliegt geradeaus."));
  // The sentence on the split velocity is added only with the gun turned; otherwise the plain
  // circle is described, whatever the arrow bits say.
  if (world.state.inputs.Theta != 0) {
    std::string said = T(texts, FSR_TR_NOOP("Electron",
                                            "Die Kraft steht senkrecht zur Geschwindigkeit und "
                                            "zum Feld; der Teil der Geschwindigkeit längs des "
                                            "Feldes bleibt: eine Schraubenbahn."));
    if (world.state.switches.ElectronArrows & kArrowVelocityParts) {
      said += ' ';
      said += T(texts, FSR_TR_NOOP("Electron",
                                   "Die Geschwindigkeit ist zerlegt: der Teil längs des Feldes "
                                   "bleibt gleich, der Teil quer dazu dreht sich im Kreis."));
    }
    return said;
  }
  return T(texts, FSR_TR_NOOP("Electron",
                              "Die Kraft zeigt zur Kreismitte, senkrecht zur Geschwindigkeit; die "
                              "Geschwindigkeit bleibt gleich groß."));
}

}  // namespace fsr::app
