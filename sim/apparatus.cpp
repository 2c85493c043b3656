// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/apparatus.h"

#include <algorithm>
#include <cmath>

namespace fsr {

namespace {

// A length in millimetres to the nearest tenth, as tube words carry it.
double Tenths(double millimetres) {
  return std::nearbyint(millimetres * 10) / 10;
}

// What a set is rated for, from its maker's data sheet.
struct Rating {
  int max_voltage;     // volts
  int max_current_ma;  // milliamperes, either way round
};

// A school set: Helmholtz coils of `radius_mm` with `turns` each, a bulb of
// 16 cm with the gun's exit 5 cm from its centre, marks at 2, 4, 6, 8 and
// 10 cm, and its rating.
Apparatus SchoolSet(double radius_mm, int turns, Rating rating) {
  Apparatus a = OwnApparatus({radius_mm, turns, 160, 50});
  a.mark_diameters_cm = {2, 4, 6, 8, 10};
  a.mark_count = 5;
  a.max_voltage = rating.max_voltage;
  a.max_current_ma = rating.max_current_ma;
  return a;
}

}  // namespace

TubeLimit LimitOf(TubePart part, const TubeDimensions& d) {
  switch (part) {
    case TubePart::kCoilRadius:
      return {100, 200};
    case TubePart::kTurns:
      return {10, 1000};
    case TubePart::kBulbDiameter:
      return {60, std::min(200.0, 1.25 * d.coil_radius_mm)};
    case TubePart::kGunExit:
      return {10, d.bulb_diameter_mm / 2 - 10};
  }
  return {0, 0};
}

double ValueOf(TubePart part, const TubeDimensions& d) {
  switch (part) {
    case TubePart::kCoilRadius:
      return d.coil_radius_mm;
    case TubePart::kTurns:
      return d.turns;
    case TubePart::kBulbDiameter:
      return d.bulb_diameter_mm;
    case TubePart::kGunExit:
      return d.gun_exit_mm;
  }
  return 0;
}

std::optional<TubePart> FirstFault(const TubeDimensions& d) {
  for (const TubePart part : kTubeParts) {
    const TubeLimit limit = LimitOf(part, d);
    const double value = ValueOf(part, d);
    // Written so that a value that is not a number is out of range too.
    if (!(value >= limit.min && value <= limit.max)) return part;
  }
  return std::nullopt;
}

Apparatus OwnApparatus(const TubeDimensions& d) {
  const Apparatus designed = DesignedApparatus();
  Apparatus a = designed;
  a.turns_per_coil = d.turns;
  // Millimetres to metres by a division, so that 150 mm is the same Real as
  // the literal 0.15.
  a.coil_radius = static_cast<Real>(d.coil_radius_mm) / 1000;
  a.coil_spacing = a.coil_radius;
  a.gun_exit_x = -static_cast<Real>(d.gun_exit_mm) / 1000;
  a.bulb_radius = static_cast<Real>(d.bulb_diameter_mm) / 2000;
  // The path ends a millimetre inside the glass.
  a.path_limit = static_cast<Real>(d.bulb_diameter_mm / 2 - 1) / 1000;
  // The drawn coils keep the designed picture's proportions.
  a.drawn_coil_radius = designed.drawn_coil_radius * a.coil_radius / designed.coil_radius;
  a.drawn_coil_distance = designed.drawn_coil_distance * a.coil_spacing / designed.coil_spacing;
  return a;
}

TubeDimensions DimensionsOf(const Apparatus& a) {
  return {.coil_radius_mm = Tenths(static_cast<double>(a.coil_radius) * 1000),
          .turns = a.turns_per_coil,
          .bulb_diameter_mm = Tenths(static_cast<double>(a.bulb_radius) * 2000),
          .gun_exit_mm = Tenths(-static_cast<double>(a.gun_exit_x) * 1000)};
}

namespace {

// Whole tenths of a millimetre as a word writes them: "147.5", "150". The
// digits are made here, not by the C library, which would write the
// locale's decimal sign.
std::string Millimetres(double value) {
  const long long tenths = std::llround(value * 10);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text.append(".").append(std::to_string(std::llabs(tenths % 10)));
  return text;
}

// A number of millimetres in a tube word: digits with at most one point,
// at most fifteen digits, to the nearest tenth.
std::optional<double> ReadMillimetres(std::string_view text) {
  long long digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9' && count < 15) {
      digits = digits * 10 + (c - '0');
      ++count;
      decimals += point;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  return Tenths(static_cast<double>(digits) / std::pow(10.0, decimals));
}

}  // namespace

std::string TubeId(const TubeDimensions& d) {
  return std::string("r")
      .append(Millimetres(d.coil_radius_mm))
      .append("-n")
      .append(std::to_string(d.turns))
      .append("-b")
      .append(Millimetres(d.bulb_diameter_mm))
      .append("-g")
      .append(Millimetres(d.gun_exit_mm));
}

std::optional<TubeDimensions> ParseTubeId(std::string_view id) {
  // Four parts, each its letter and a number, joined by "-".
  const char letters[] = {'r', 'n', 'b', 'g'};
  double values[4] = {};
  for (int i = 0; i < 4; ++i) {
    const std::size_t dash = id.find('-');
    const std::string_view part = id.substr(0, dash);
    if ((dash == std::string_view::npos) != (i == 3)) return std::nullopt;
    if (part.empty() || part.front() != letters[i]) return std::nullopt;
    // Turns are whole: digits only.
    if (letters[i] == 'n' && part.find('.') != std::string_view::npos) return std::nullopt;
    const std::optional<double> value = ReadMillimetres(part.substr(1));
    if (!value) return std::nullopt;
    values[i] = *value;
    id.remove_prefix(dash == std::string_view::npos ? id.size() : dash + 1);
  }
  if (values[1] > 1e6) return std::nullopt;
  return TubeDimensions{values[0], static_cast<int>(values[1]), values[2], values[3]};
}

std::optional<Apparatus> TubeApparatus(std::string_view id) {
  if (const TubePreset* preset = FindTubePreset(id)) return preset->apparatus;
  const std::optional<TubeDimensions> own = ParseTubeId(id);
  if (!own || FirstFault(*own)) return std::nullopt;
  return OwnApparatus(*own);
}

std::span<const TubePreset> TubePresets() {
  static const TubePreset presets[] = {
      {"designed", DesignedApparatus()},
      {"r150-n130", SchoolSet(150, 130, {.max_voltage = 300, .max_current_ma = 3500})},
      {"r147-n124", SchoolSet(147.5, 124, {.max_voltage = 300, .max_current_ma = 5000})},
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
