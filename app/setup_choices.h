#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "sim/apparatus.h"

namespace fsr::app {

// The experiment's set-up as both faces offer it beside the measurement log:
// the tube, its marks, the field, the stepping, the earth's field. The
// designed window stays as it is; these choices live with the log.
namespace setup_text {
inline constexpr std::string_view kTitle = FSR_TR_NOOP("Setup", "Versuchsaufbau");
inline constexpr std::string_view kTube = FSR_TR_NOOP("Setup", "Röhre");
inline constexpr std::string_view kMarks = FSR_TR_NOOP("Setup", "Messmarken zeigen");
inline constexpr std::string_view kField = FSR_TR_NOOP("Setup", "Feld");
inline constexpr std::string_view kStepping = FSR_TR_NOOP("Setup", "Bahnberechnung");
inline constexpr std::string_view kEarth = FSR_TR_NOOP("Setup", "Erdfeld hinzunehmen");
inline constexpr std::string_view kHeading = FSR_TR_NOOP("Setup", "Kurs der Röhre (Grad)");
inline constexpr std::string_view kSavePath = FSR_TR_NOOP("Setup", "Bahn als CSV");
inline constexpr std::string_view kPathFileName = FSR_TR_NOOP("Setup", "bahn.csv");
}  // namespace setup_text

// The tubes in the order of TubePresets(), as a list shows them: "wie
// entworfen: R = 200 mm, 154 Windungen, Kolben 20 cm", "R = 150 mm, 130
// Windungen, Kolben 16 cm", with the decimal sign of the user.
std::vector<std::string> TubeCaptions(const Catalogue& texts, std::string_view decimal_separator);
// The two fields and the two steppings, in the order of their enums.
std::vector<std::string> FieldCaptions(const Catalogue& texts);
std::vector<std::string> SteppingCaptions(const Catalogue& texts);
// The earth's field's switch with its magnitude and inclination filled in
// ("Erdfeld hinzunehmen (49 µT, 66°)").
std::string EarthCaption(const Catalogue& texts);
// The heading a face may set, in whole degrees.
inline constexpr int kLargestHeading = 359;
// The index of `id` in TubePresets(), or 0.
int TubeIndex(std::string_view id);

}  // namespace fsr::app
