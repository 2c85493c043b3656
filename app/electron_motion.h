// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "render/frame.h"
#include "scene/electron.h"
#include "scene/world.h"

namespace fsr::app {

// The electron in motion as both faces offer it beside the measurement log.
namespace electron_text {
inline constexpr std::string_view kTitle = FSR_TR_NOOP("Electron", "Elektron in Bewegung");
inline constexpr std::string_view kShow = FSR_TR_NOOP("Electron", "Elektron zeigen");
inline constexpr std::string_view kPlay = FSR_TR_NOOP("Electron", "Abspielen");
inline constexpr std::string_view kPause = FSR_TR_NOOP("Electron", "Anhalten");
inline constexpr std::string_view kBack = FSR_TR_NOOP("Electron", "Schritt zurück");
inline constexpr std::string_view kForward = FSR_TR_NOOP("Electron", "Schritt vor");
inline constexpr std::string_view kSpeed = FSR_TR_NOOP("Electron", "Zeitlupe");
inline constexpr std::string_view kVelocity = FSR_TR_NOOP("Electron", "Geschwindigkeit v");
inline constexpr std::string_view kForce = FSR_TR_NOOP("Electron", "Lorentzkraft F");
inline constexpr std::string_view kField = FSR_TR_NOOP("Electron", "Magnetfeld B");
inline constexpr std::string_view kParts =
    FSR_TR_NOOP("Electron", "v zerlegt: längs und quer zu B");
inline constexpr std::string_view kToScale =
    FSR_TR_NOOP("Electron", "v maßstäblich: der Weg in %1 ns");
}  // namespace electron_text

// The switches for the arrows at the electron, in the order both faces show
// them: the bit each sets, its caption, and the colour of the arrow it adds
// (for the legend beside it; none for how the velocity is drawn).
struct ArrowSwitch {
  std::uint8_t bit;
  std::string_view caption;
  std::optional<Rgb> colour;
};
inline constexpr ArrowSwitch kArrowSwitches[] = {
    {kArrowVelocity, electron_text::kVelocity, kVelocityArrow},
    {kArrowForce, electron_text::kForce, kForceArrow},
    {kArrowField, electron_text::kField, kFieldArrow},
    {kArrowVelocityParts, electron_text::kParts, kVelocityArrow},
    {kArrowToScale, electron_text::kToScale, std::nullopt},
};
// Their captions in the catalogue's language, filled in.
std::vector<std::string> ArrowCaptions(const Catalogue& texts);

// The slow motion's choices as a list shows them: "2 ns je Sekunde", ...
std::vector<std::string> MotionSpeedCaptions(const Catalogue& texts);

// The electron's slow motion: how many nanoseconds of its flight pass in a
// second of the clock on the wall (the real revolution takes some 50 ns),
// the choices a face offers, and the time of one single step.
inline constexpr double kMotionSpeeds[] = {2, 5, 10, 20};  // ns per second
inline constexpr int kDefaultMotionSpeed = 2;              // index: 10 ns/s
inline constexpr double kElectronStepNs = 0.5;

// The numbers beside the moving electron, in the catalogue's language and
// the user's number format: the speed from U (and that it stays), the
// radius m v / (e B) and the period 2 pi m / (e B) from the field in the
// middle, where the gun is turned the velocity's parts along and across the
// field and the helix's pitch, and where the electron
// is (time and revolutions). Without a field: the speed and the time only.
std::vector<std::string> ElectronNumbers(const World& world, double ns, const Catalogue& texts,
                                         std::string_view decimal_separator);

// What the arrows show, for a screen reader ("Die Kraft zeigt zur
// Kreismitte, senkrecht zur Geschwindigkeit."), in the catalogue's language.
std::string ElectronSpoken(const World& world, const Catalogue& texts);

}  // namespace fsr::app
