// Writes one frame as a binary PPM picture, for looking at the renderer
// without the window:  frame_dump OUT.ppm [volts milliamps tenths rot_x rot_y
// [axes] [coils] [nocube] [width=N] [frames=N]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "render/frame.h"
#include "scene/scene_geometry.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s OUT.ppm [V mA tenths rot_x rot_y] [axes] [coils] [nocube] "
                 "[width=N] [frames=N]\n",
                 argv[0]);
    return 2;
  }
  fsr::ApparatusSliders sliders;
  fsr::ViewControls view;
  int frames = 1;
  auto world = std::make_unique<fsr::World>();
  if (argc >= 7) {
    sliders = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    view.rot_x_degrees = std::atoi(argv[5]);
    view.rot_y_degrees = std::atoi(argv[6]);
  }
  for (int i = 7; i < argc; ++i) {
    if (!std::strcmp(argv[i], "axes")) world->state.AxesVisible = true;
    if (!std::strcmp(argv[i], "coils")) view.coils = true;
    if (!std::strcmp(argv[i], "nocube")) world->state.CubeVisible = false;
    if (!std::strncmp(argv[i], "width=", 6)) world->state.BeamWidth = std::atoi(argv[i] + 6);
    if (!std::strncmp(argv[i], "frames=", 7)) frames = std::atoi(argv[i] + 7);
  }
  fsr::ComputeTrajectory(world->state, world->Beam, sliders);
  fsr::BuildStaticScene(*world);
  fsr::BuildDynamicScene(*world, sliders.current_milliamps);
  fsr::Surface offscreen(fsr::kFrameSize, fsr::kFrameSize);
  fsr::RasterTarget target;
  for (int f = 0; f < frames; ++f)
    fsr::DrawScene(*world, offscreen, view, target);

  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "P6\n%d %d\n255\n", fsr::kFrameSize, fsr::kFrameSize);
  for (int y = 0; y < fsr::kFrameSize; ++y) {
    for (int x = 0; x < fsr::kFrameSize; ++x) {
      const fsr::Rgb c = target.raster.at(x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>(fsr::RedOf(c)),
                                    static_cast<unsigned char>(fsr::GreenOf(c)),
                                    static_cast<unsigned char>(fsr::BlueOf(c))};
      std::fwrite(rgb, 1, 3, out);
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
