// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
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

  // The share of each source pixel in each pixel of the result, along one
  // axis: result pixel i covers `count` source pixels from first[i] on, with
  // weights in 1/65536 (those of one pixel add up to exactly 65536, so that
  // a uniform ground stays exactly as it is; a pixel covering fewer has
  // weight 0 for the rest). One length for every pixel keeps the loops
  // over the shares short and alike.
  struct Shares {
    int count = 0;
    std::vector<int> first;
    std::vector<std::uint32_t> weight;  // of source first[i] + k at i * count + k
  };
  static Shares SharesAlong(int from, int to);
  // The rows of the frame a pixel of the result covers, each already
  // resampled along the row: three channels of 16 bits (in 1/256 steps) in
  // one word per pixel, so that a pixel is read and compared at once. Row
  // r of the frame sits in slot r % count while the pass needs it.
  const std::uint64_t* RowAcross(const Raster& frame, int row, int left, int right);

  // Result pixels [from, to) of a row that each cover one colour only.
  struct Run {
    int from, to;
    std::uint64_t value;
  };

  int width_ = 0, height_ = 0, size_ = 0;
  Shares across_, down_;
  std::vector<std::uint64_t> band_;
  std::vector<int> band_row_;                // the frame's row in each slot, -1 for none
  std::vector<std::vector<Run>> band_runs_;  // the runs of each slot
  std::vector<std::uint8_t> rgba_;
  std::vector<Rgb> last_;  // the frame last resampled
};

}  // namespace fsr
