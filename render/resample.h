#pragma once

#include <cstdint>
#include <vector>

#include "render/raster.h"

namespace fsr {

// A frame shown at `size` x `size` pixels, as RGBA bytes row by row.
// At a whole multiple of the frame's size every pixel is repeated whole; at
// any other scale each new pixel is the mean of the frame's pixels under it,
// weighted by how much of each it covers. So a line keeps one even weight at
// every scale: a one-pixel line at scale 0.62 is 0.62 of a pixel dark
// everywhere, where sampling the nearest pixel would drop whole rows and
// columns (and with them an axis or a tick) and, above 1, draw the same
// line one or two pixels wide.
// The shares and buffers are kept from one frame to the next of one size,
// and so is the last frame: the next one is resampled only where it differs
// (a moving electron changes a few hundred pixels, not the whole picture),
// to the same bytes as a whole new resampling.
class AreaResampler {
 public:
  // The result lives until the next call.
  const std::vector<std::uint8_t>& Resample(const Raster& frame, int size);

  // The share of each source pixel in one pixel of the result, along one
  // axis: source index and weight in 1/65536 (the weights of one pixel add
  // up to exactly 65536, so that a uniform ground stays exactly as it is).
  struct Tap {
    int source;
    std::uint32_t weight;
  };

  // The frame's pixels that differ from the last frame's, as a box of
  // whole pixels (inclusive bounds); empty when none do.
  struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
  };

 private:
  Box Changed(const Raster& frame);
  void Repeat(const Raster& frame, Box box);
  void Spread(const Raster& frame, Box box);

  int width_ = 0, height_ = 0, size_ = 0;
  std::vector<std::vector<Tap>> across_, down_;
  std::vector<std::uint32_t> rows_;
  std::vector<std::uint8_t> rgba_;
  std::vector<Rgb> last_;  // the frame last resampled
};

}  // namespace fsr
