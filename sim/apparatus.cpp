#include "sim/apparatus.h"

namespace fsr {

namespace {

// A school set: Helmholtz coils of `radius` (metres) with `turns` each, a
// bulb of 16 cm with the gun's exit 5 cm from its centre, marks at 2, 4, 6, 8
// and 10 cm. The drawn coils keep the designed picture's proportions.
Apparatus SchoolSet(Real radius, int turns) {
  const Apparatus designed = DesignedApparatus();
  Apparatus a = designed;
  a.turns_per_coil = turns;
  a.coil_radius = radius;
  a.coil_spacing = radius;
  a.gun_exit_x = -FSR_REAL(0.05);
  a.bulb_radius = FSR_REAL(0.08);
  a.path_limit = FSR_REAL(0.079);
  a.drawn_coil_radius = designed.drawn_coil_radius * radius / designed.coil_radius;
  a.drawn_coil_distance = designed.drawn_coil_distance * radius / designed.coil_spacing;
  a.mark_diameters_cm = {2, 4, 6, 8, 10};
  a.mark_count = 5;
  return a;
}

}  // namespace

std::span<const TubePreset> TubePresets() {
  static const TubePreset presets[] = {
      {"designed", DesignedApparatus()},
      {"r150-n130", SchoolSet(FSR_REAL(0.15), 130)},
      {"r147-n124", SchoolSet(FSR_REAL(0.1475), 124)},
  };
  return presets;
}

const TubePreset* FindTubePreset(std::string_view id) {
  for (const TubePreset& preset : TubePresets()) {
    if (preset.id == id) return &preset;
  }
  return nullptr;
}

}  // namespace fsr
