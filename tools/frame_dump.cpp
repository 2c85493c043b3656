// Writes one frame as a binary PPM picture, for looking at the renderer
// without the window:  frame_dump OUT.ppm [volts milliamps tenths rot_x rot_y
// [axes] [nox] [noy] [noz] [coils] [nocube] [width=N] [frames=N]]
// Settings not given are the window's start-up settings.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/frame_pipeline.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s OUT.ppm [V mA tenths rot_x rot_y] [axes] [nox] [noy] [noz] [coils] "
                 "[nocube] "
                 "[width=N] [frames=N]\n",
                 argv[0]);
    return 2;
  }
  fsr::app::FrameSettings settings = fsr::app::DesignedSettings();
  int frames = 1;
  if (argc >= 7) {
    settings.apparatus = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    settings.view.rot_x_degrees = std::atoi(argv[5]);
    settings.view.rot_y_degrees = std::atoi(argv[6]);
  }
  for (int i = 7; i < argc; ++i) {
    if (!std::strcmp(argv[i], "axes")) settings.axes = true;
    if (!std::strcmp(argv[i], "nox")) settings.view.x_axis = false;
    if (!std::strcmp(argv[i], "noy")) settings.view.y_axis = false;
    if (!std::strcmp(argv[i], "noz")) settings.view.z_axis = false;
    if (!std::strcmp(argv[i], "coils")) settings.view.coils = true;
    if (!std::strcmp(argv[i], "nocube")) settings.cube = false;
    if (!std::strncmp(argv[i], "width=", 6)) settings.beam_width = std::atoi(argv[i] + 6);
    if (!std::strncmp(argv[i], "frames=", 7)) frames = std::atoi(argv[i] + 7);
  }
  fsr::app::FrameMaker maker;
  maker.Render(settings);
  for (int f = 1; f < frames; ++f)
    maker.Draw(settings);
  const fsr::Raster& frame = maker.frame();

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
