// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/uncertainty.h"
#include "sim/apparatus.h"
#include "sim/sim_state.h"

namespace fsr::app {

// The experiment's set-up as both faces offer it beside the measurement log:
// the tube, its marks, the field, the stepping, the earth's field. The
// designed window stays as it is; these choices live with the log.
namespace setup_text {
inline constexpr std::string_view kTitle = FSR_TR_NOOP("Setup", "Versuchsaufbau");
inline constexpr std::string_view kTube = FSR_TR_NOOP("Setup", "Röhre");
inline constexpr std::string_view kSavePath = FSR_TR_NOOP("Setup", "Bahn als CSV");
inline constexpr std::string_view kPathFileName = FSR_TR_NOOP("Setup", "bahn.csv");
inline constexpr std::string_view kOwnTube = FSR_TR_NOOP("Setup", "eigene Röhre …");
inline constexpr std::string_view kApplyOwnTube = FSR_TR_NOOP("Setup", "Übernehmen");
}  // namespace setup_text

// The set-up as a value: the tube by its word, the physics, and what the
// picture shows beyond the designed switches. A default one is the
// start-up's. Its settings are rows of Settings() (settings.h).
struct Setup {
  std::string tube{TubePresets().front().id};
  Physics physics;
  Display shown;
  UncertaintySetup uncertainty;  // the measurement log's
  bool operator==(const Setup&) const = default;
};

// The tubes in the order of TubePresets(), as a list shows them: "wie
// entworfen: R = 200 mm, 154 Windungen, Kolben 20 cm", "R = 150 mm, 130
// Windungen, Kolben 16 cm", with the decimal sign of the user.
std::vector<std::string> TubeCaptions(const Catalogue& texts, std::string_view decimal_separator);
// One tube's caption without the designed tube's "wie entworfen".
std::string TubeCaption(const Apparatus& a, const Catalogue& texts,
                        std::string_view decimal_separator);
// The list of tubes a face offers: TubeCaptions() and, last, a tube of the
// user's own, whose numbers are typed in.
std::vector<std::string> TubeChoices(const Catalogue& texts, std::string_view decimal_separator);

// The fields in which a user types a tube of their own, in the order of
// kTubeParts: their labels, and their values as they show them (with the
// user's decimal sign).
std::vector<std::string> TubePartCaptions(const Catalogue& texts);
std::vector<std::string> TubeFields(const TubeDimensions& d, std::string_view decimal_separator);
// The dimensions typed in those fields, in their order, or why they are not
// a tube (a message in the catalogue's language that names the field and
// what it may take).
struct TypedTube {
  std::optional<TubeDimensions> dimensions;
  std::string message;
};
TypedTube ReadTube(std::span<const std::string> typed, const Catalogue& texts,
                   std::string_view decimal_separator);
// The presets for a manual, each with its coils, bulb, marks and ratings:
// "*designed* (R = 200 mm, 154 Windungen, Kolben 20 cm; höchstens 400 V und
// 5 A), *r150-n130* (…, Messmarken bei 2, 4, 6, 8 und 10 cm; …) oder …",
// *bold* as the manual writes it.
std::string TubePresetsText(const Catalogue& texts);
// The presets' ids as a list for help texts and messages:
// "designed, r150-n130, r147-n124".
std::string TubePresetIds();
// Why a tube word names no tube (for links and the command line): the part
// out of its range, or that the word is neither a preset's nor a tube of
// one's own; empty where it names one.
std::string TubeWordFault(std::string_view word, const Catalogue& texts,
                          std::string_view decimal_separator);

// What the set-up says where the path's steps are divided (StepDivision),
// empty where they are not: "In diesem Feld rechnet das Programm mit
// 13-mal kürzeren Zeitschritten (0,06 ps), ...".
std::string SteppingNote(const Apparatus& apparatus, const SimState& state, const Catalogue& texts,
                         std::string_view decimal_separator);
// The heading a face may set, in whole degrees.
inline constexpr int kLargestHeading = 359;
// The index of `id` in TubeChoices(): a preset's place, the last for a tube
// of the user's own.
int TubeIndex(std::string_view id);

}  // namespace fsr::app
