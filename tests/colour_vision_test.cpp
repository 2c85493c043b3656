// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's colours as people with the common red-green deficiencies see
// them: the beam, the coils, the arrow's outline and fill and the background
// stay apart. Simulated with the full-severity matrices of Machado, Oliveira
// and Fernandes (2009) in linear sRGB; apart means a CIE76 colour difference
// of at least 10 (clearly seen side by side).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "render/frame.h"

namespace fsr {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as seen through `m`, in CIELAB (D65).
std::array<double, 3> SeenLab(Rgb rgb, const Matrix& m) {
  const double in[3] = {Linear(RedOf(rgb)), Linear(GreenOf(rgb)), Linear(BlueOf(rgb))};
  double l[3];
  for (int i = 0; i < 3; ++i)
    l[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
  const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(Rgb a, Rgb b, const Matrix& m) {
  const auto la = SeenLab(a, m), lb = SeenLab(b, m);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

TEST(ColourVision, BeamCoilsAndArrowStayApart) {
  const struct {
    const char* name;
    Rgb colour;
  } parts[] = {{"beam", kBlue},
               {"coils and arrow outline", kRed},
               {"arrow fill", kArrowFill},
               {"background", kBackground},
               {"cube", kCubeGrey}};
  for (const auto& [vision, m] :
       {std::pair{"normal", kNormal}, std::pair{"protanopia", kProtanopia},
        std::pair{"deuteranopia", kDeuteranopia}}) {
    for (const auto& a : parts) {
      for (const auto& b : parts) {
        if (&a >= &b) continue;
        EXPECT_GE(Difference(a.colour, b.colour, m), 10.0)
            << vision << ": " << a.name << " against " << b.name;
      }
    }
    // The beam and the coils, the pair to tell apart at a glance.
    EXPECT_GE(Difference(kBlue, kRed, m), 100.0) << vision;
  }
  // The simulation itself: a protanope sees pure red as a dark olive and a
  // deuteranope as a brownish yellow (the matrices' first columns).
  const auto seen_as = [](Rgb colour, const Matrix& m, Rgb appearance) {
    const auto a = SeenLab(colour, m), b = SeenLab(appearance, kNormal);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  };
  EXPECT_LT(seen_as(kRed, kProtanopia, MakeRgb(109, 95, 0)), 1.0);
  EXPECT_LT(seen_as(kRed, kDeuteranopia, MakeRgb(163, 144, 0)), 1.0);
  EXPECT_LT(seen_as(kBlue, kDeuteranopia, MakeRgb(0, 61, 251)), 1.0);
}

// WCAG's contrast ratio of two colours.
double Contrast(Rgb a, Rgb b) {
  const auto luminance = [](Rgb c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The moving electron's dot and arrows, and the beam's colours in the real
// field: each seen against the bulb at 3:1 or more, the arrows apart from
// each other, the beam and the field arrow for every vision, the tinted
// beam's ends apart.
TEST(ColourVision, ElectronArrowsAndFieldTintStayApart) {
  const struct {
    const char* name;
    Rgb colour;
  } arrows[] = {{"electron", kElectron}, {"velocity", kVelocityArrow},
                {"force", kForceArrow},  {"field", kFieldArrow},
                {"beam", kBlue},         {"field arrow of the picture", kRed}};
  for (const Rgb added : {kElectron, kVelocityArrow, kForceArrow, kFieldArrow})
    EXPECT_GE(Contrast(added, kBulbFill), 3.0) << added;
  for (const FieldTint& tint : kFieldTints)
    EXPECT_GE(Contrast(tint.colour, kBulbFill), 3.0);
  for (const auto& [vision, m] :
       {std::pair{"normal", kNormal}, std::pair{"protanopia", kProtanopia},
        std::pair{"deuteranopia", kDeuteranopia}}) {
    for (const auto& a : arrows) {
      for (const auto& b : arrows) {
        if (&a >= &b) continue;
        EXPECT_GE(Difference(a.colour, b.colour, m), 30.0)
            << vision << ": " << a.name << " against " << b.name;
      }
    }
    EXPECT_GE(Difference(kFieldTints[0].colour, kFieldTints[std::size(kFieldTints) - 1].colour, m),
              40.0)
        << vision;
  }
}

}  // namespace
}  // namespace fsr
