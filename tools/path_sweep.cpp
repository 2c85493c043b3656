// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, for a seeded sweep of random settings, the settings and a hash of
// the beam's samples (scene units) and of the frame: run it from an x87 build
// and from a double build (FSR_CORE_DOUBLE) and compare the two outputs line
// by line to see how often the two arithmetics draw something different.
//   path_sweep [COUNT [SEED]]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/form_design.h"
#include "app/frame_pipeline.h"

namespace {

// FNV-1a over 32-bit values.
struct Hash {
  std::uint64_t value = 14695981039346656037ull;
  void Add(std::uint32_t v) {
    for (int byte = 0; byte < 4; ++byte) {
      value ^= v >> (8 * byte) & 0xffu;
      value *= 1099511628211ull;
    }
  }
};

// A slider position anywhere in its range. The engine's numbers are the same
// in every standard library, the distributions' are not: the sweep maps
// them itself, so that every build sees the same settings.
int Anywhere(std::mt19937& random, fsr::app::Id bar) {
  const fsr::app::ScrollRange& r = fsr::app::Design(bar).range;
  const auto span = static_cast<std::uint32_t>(r.max - r.min + 1);
  return r.min + static_cast<int>(random() % span);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::mt19937 random(argc > 2 ? static_cast<std::uint32_t>(std::atoll(argv[2])) : 1u);
  fsr::app::FrameMaker maker;
  for (int i = 0; i < count; ++i) {
    fsr::app::FrameSettings s = fsr::app::DesignedSettings();
    s.apparatus = {Anywhere(random, fsr::app::Id::VoltageSlider),
                   Anywhere(random, fsr::app::Id::CurrentSlider),
                   Anywhere(random, fsr::app::Id::AngleSlider)};
    s.view.rot_x_degrees = Anywhere(random, fsr::app::Id::RotXSlider);
    s.view.rot_y_degrees = Anywhere(random, fsr::app::Id::RotYSlider);
    const fsr::Raster& frame = maker.Render(s);
    const fsr::World& w = maker.world();
    Hash beam, picture;
    for (int k = 1; k <= w.state.run.SampleCount; ++k) {
      beam.Add(static_cast<std::uint32_t>(w.Beam[k].x));
      beam.Add(static_cast<std::uint32_t>(w.Beam[k].y));
      beam.Add(static_cast<std::uint32_t>(w.Beam[k].z));
    }
    for (int y = 1; y < frame.height() - 1; ++y)
      for (int x = 1; x < frame.width() - 1; ++x)
        picture.Add(frame.at(x, y));
    std::printf("%d %d %d %d %d %d %016llx %016llx\n", s.apparatus.voltage_volts,
                s.apparatus.current_milliamps, s.apparatus.angle_tenth_degrees,
                s.view.rot_x_degrees, s.view.rot_y_degrees, w.state.run.SampleCount,
                static_cast<unsigned long long>(beam.value),
                static_cast<unsigned long long>(picture.value));
  }
  return 0;
}
