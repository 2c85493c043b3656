#include "render/raster.h"

#include <algorithm>

namespace fsr {

Raster::Raster(int width, int height)
    : width_(width),
      height_(height),
      pixels_(new Rgb[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]) {
  std::fill_n(pixels_.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              MakeRgb(255, 255, 255));
}

void Raster::CopyFrom(const Raster& source) {
  const int w = std::min(width_, source.width_);
  const int h = std::min(height_, source.height_);
  for (int y = 0; y < h; ++y)
    std::copy_n(source.row(y), w, row(y));
}

}  // namespace fsr
