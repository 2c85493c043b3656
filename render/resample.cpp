#include "render/resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace fsr {

namespace {

using Tap = AreaResampler::Tap;
constexpr std::uint32_t kOne = 65536;

std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;  // source pixels per result pixel
  for (int i = 0; i < to; ++i) {
    // Source coordinates [begin, end) under result pixel i.
    const double begin = i * step;
    const double end = (i + 1) * step;
    std::vector<Tap>& t = taps[static_cast<std::size_t>(i)];
    std::uint32_t given = 0;
    for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
      const double cover = std::min<double>(end, s + 1) - std::max<double>(begin, s);
      if (cover <= 0) continue;
      const auto weight = static_cast<std::uint32_t>(std::lround(cover / step * kOne));
      t.push_back({s, weight});
      given += weight;
    }
    // Rounding leaves the sum a unit or two off: the largest share takes it.
    auto largest = std::max_element(t.begin(), t.end(),
                                    [](const Tap& a, const Tap& b) { return a.weight < b.weight; });
    largest->weight = largest->weight + kOne - given;
  }
  return taps;
}

}  // namespace

const std::vector<std::uint8_t>& AreaResampler::Resample(const Raster& frame, int size) {
  const int width = frame.width();
  const int height = frame.height();
  std::vector<std::uint8_t>& rgba = rgba_;
  rgba.resize(static_cast<std::size_t>(size) * size * 4);
  if (size % width == 0 && size % height == 0) {
    const int kx = size / width;
    const int ky = size / height;
    std::size_t at = 0;
    for (int y = 0; y < size; ++y) {
      const Rgb* row = frame.row(y / ky);
      for (int x = 0; x < size; ++x) {
        const std::uint32_t word = CanvasWord(row[x / kx]);
        std::memcpy(rgba.data() + at, &word, sizeof word);
        at += sizeof word;
      }
    }
    return rgba;
  }
  if (width != width_ || height != height_ || size != size_) {
    width_ = width;
    height_ = height;
    size_ = size;
    across_ = Taps(width, size);
    down_ = Taps(height, size);
    rows_.resize(static_cast<std::size_t>(height) * size * 3);
  }
  const std::vector<std::vector<Tap>>& across = across_;
  const std::vector<std::vector<Tap>>& down = down_;
  // Along the rows first: height x size pixels of three channels.
  std::vector<std::uint32_t>& rows = rows_;
  for (int y = 0; y < height; ++y) {
    const Rgb* row = frame.row(y);
    std::uint32_t* out = rows.data() + static_cast<std::size_t>(y) * size * 3;
    for (int x = 0; x < size; ++x) {
      std::uint32_t r = 0, g = 0, b = 0;
      for (const Tap& t : across[static_cast<std::size_t>(x)]) {
        const Rgb c = row[t.source];
        r += static_cast<std::uint32_t>(RedOf(c)) * t.weight;
        g += static_cast<std::uint32_t>(GreenOf(c)) * t.weight;
        b += static_cast<std::uint32_t>(BlueOf(c)) * t.weight;
      }
      out[3 * x] = r >> 8;  // 1/256 steps: 255 * 256 * 65536 fits the next pass
      out[3 * x + 1] = g >> 8;
      out[3 * x + 2] = b >> 8;
    }
  }
  // Then down the columns, rounded to the nearest step.
  std::size_t at = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint64_t r = 0, g = 0, b = 0;
      for (const Tap& t : down[static_cast<std::size_t>(y)]) {
        const std::uint32_t* in = rows.data() + (static_cast<std::size_t>(t.source) * size + x) * 3;
        r += static_cast<std::uint64_t>(in[0]) * t.weight;
        g += static_cast<std::uint64_t>(in[1]) * t.weight;
        b += static_cast<std::uint64_t>(in[2]) * t.weight;
      }
      constexpr std::uint64_t kScale = 256ull * kOne;
      rgba[at++] = static_cast<std::uint8_t>((r + kScale / 2) / kScale);
      rgba[at++] = static_cast<std::uint8_t>((g + kScale / 2) / kScale);
      rgba[at++] = static_cast<std::uint8_t>((b + kScale / 2) / kScale);
      rgba[at++] = 255;
    }
  }
  return rgba;
}

}  // namespace fsr
