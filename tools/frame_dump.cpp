// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one frame as a binary PPM picture, for looking at the renderer
// without the window, and as the native reference of the browser tests:
//
//   frame_dump OUT.ppm [SETTINGS [FRAMES]]
//
// SETTINGS are a link's settings ("voltage=200&current=1,5&axes&no-z-axis"),
// applied to the window's model at its start-up state as the page applies
// them; FRAMES draws that many frames in all (the outline of a frame shows the
// pen of the one before).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/apply_settings.h"
#include "app/form1_model.h"
#include "app/link_query.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s OUT.ppm [SETTINGS [FRAMES]]\n", argv[0]);
    return 2;
  }
  const fsr::app::ParsedLink link = fsr::app::ParseLinkQuery(argc > 2 ? argv[2] : "");
  if (!link.notices.empty()) {
    for (const std::string& notice : link.notices)
      std::fprintf(stderr, "%s\n", notice.c_str());
    return 2;
  }
  const int frames = argc > 3 ? std::atoi(argv[3]) : 1;
  fsr::app::Form1Model model;
  model.WindowActivated();
  fsr::app::ApplySettings(model, link.settings);
  for (int f = 1; f < frames; ++f)
    model.PaintRequested();
  const fsr::Raster& frame = model.frame();

  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "P6\n%d %d\n255\n", frame.width(), frame.height());
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const fsr::Rgb c = frame.at(x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>(fsr::RedOf(c)),
                                    static_cast<unsigned char>(fsr::GreenOf(c)),
                                    static_cast<unsigned char>(fsr::BlueOf(c))};
      std::fwrite(rgb, 1, 3, out);
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
