#include "app/setup_choices.h"

#include <cmath>

#include "app/number_format.h"

namespace fsr::app {

namespace {

std::string T(const Catalogue& texts, std::string_view source) {
  return texts.Translate("Setup", source);
}

}  // namespace

std::vector<std::string> TubeCaptions(const Catalogue& texts, std::string_view decimal_separator) {
  std::vector<std::string> captions;
  for (const TubePreset& preset : TubePresets()) {
    const Apparatus& a = preset.apparatus;
    std::string millimetres = FormatGeneral(static_cast<double>(a.coil_radius) * 1000, 6);
    if (decimal_separator != ".") {
      const std::size_t point = millimetres.find('.');
      if (point != std::string::npos) millimetres.replace(point, 1, decimal_separator);
    }
    std::string caption =
        Fill(T(texts, FSR_TR_NOOP("Setup", "R = %1 mm, %2 Windungen, Kolben %3 cm")),
             {millimetres, FormatInt(a.turns_per_coil), FormatGeneral(BulbDiameterCm(a), 6)});
    if (&preset == &TubePresets().front())
      caption = Fill(T(texts, FSR_TR_NOOP("Setup", "wie entworfen: %1")), {caption});
    captions.push_back(caption);
  }
  return captions;
}

std::vector<std::string> FieldCaptions(const Catalogue& texts) {
  return {T(texts, FSR_TR_NOOP("Setup", "homogen (wie in der Mitte)")),
          T(texts, FSR_TR_NOOP("Setup", "wirkliches Feld der Spulen"))};
}

std::vector<std::string> SteppingCaptions(const Catalogue& texts) {
  return {T(texts, FSR_TR_NOOP("Setup", "wie entworfen (Kreise weiten sich)")),
          T(texts, FSR_TR_NOOP("Setup", "exakt (Kreise schließen sich)"))};
}

std::string EarthCaption(const Catalogue& texts) {
  const EarthField earth;
  return Fill(
      T(texts, FSR_TR_NOOP("Setup", "%1 (%2 µT, %3°)")),
      {T(texts, setup_text::kEarth),
       FormatInt(static_cast<int>(std::lrint(static_cast<double>(earth.magnitude) * 1e6))),
       FormatInt(static_cast<int>(std::lrint(static_cast<double>(earth.inclination_degrees))))});
}

int TubeIndex(std::string_view id) {
  const auto presets = TubePresets();
  for (std::size_t i = 0; i < presets.size(); ++i)
    if (presets[i].id == id) return static_cast<int>(i);
  return 0;
}

}  // namespace fsr::app
