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
  const bool whole_multiple = size % width == 0 && size % height == 0;
  Box box;
  if (width != width_ || height != height_ || size != size_) {
    width_ = width;
    height_ = height;
    size_ = size;
    if (!whole_multiple) {
      across_ = Taps(width, size);
      down_ = Taps(height, size);
      rows_.resize(static_cast<std::size_t>(height) * size * 3);
    }
    rgba_.resize(static_cast<std::size_t>(size) * size * 4);
    last_.assign(frame.data(), frame.data() + static_cast<std::size_t>(width) * height);
    box = {0, 0, width - 1, height - 1};
  } else {
    box = Changed(frame);
    if (box.empty()) return rgba_;
  }
  if (whole_multiple)
    Repeat(frame, box);
  else
    Spread(frame, box);
  return rgba_;
}

AreaResampler::Box AreaResampler::Changed(const Raster& frame) {
  // Compared two pixels at a time: the frame is 1.4 MB, and a byte-wise
  // comparison would cost more than the resampling it saves.
  const int width = frame.width();
  const int pairs = width / 2;
  Box box;
  for (int y = 0; y < frame.height(); ++y) {
    const Rgb* now = frame.row(y);
    Rgb* before = last_.data() + static_cast<std::size_t>(y) * width;
    const auto pair_differs = [&](int k) {
      std::uint64_t a, b;
      std::memcpy(&a, now + 2 * k, sizeof a);
      std::memcpy(&b, before + 2 * k, sizeof b);
      return a != b;
    };
    int first = -1;
    for (int k = 0; k < pairs && first < 0; ++k)
      if (pair_differs(k)) first = 2 * k;
    if (first < 0 && width % 2 == 1 && now[width - 1] != before[width - 1]) first = width - 1;
    if (first < 0) continue;
    int last = width - 1;
    if (width % 2 == 0 || now[width - 1] == before[width - 1]) {
      int k = pairs - 1;
      while (k > 0 && !pair_differs(k))
        --k;
      last = 2 * k + 1;
    }
    if (box.empty()) box.top = y, box.left = first, box.right = last;
    box.bottom = y;
    box.left = std::min(box.left, first);
    box.right = std::max(box.right, last);
    // Only the span that differs: the rest is the same already.
    std::copy(now + first, now + last + 1, before + first);
  }
  return box;
}

void AreaResampler::Repeat(const Raster& frame, Box box) {
  const int kx = size_ / frame.width();
  const int ky = size_ / frame.height();
  for (int y = box.top * ky; y < (box.bottom + 1) * ky; ++y) {
    const Rgb* row = frame.row(y / ky);
    std::uint8_t* out = rgba_.data() + (static_cast<std::size_t>(y) * size_ + box.left * kx) * 4;
    for (int x = box.left * kx; x < (box.right + 1) * kx; ++x) {
      const std::uint32_t word = CanvasWord(row[x / kx]);
      std::memcpy(out, &word, sizeof word);
      out += sizeof word;
    }
  }
}

void AreaResampler::Spread(const Raster& frame, Box box) {
  const int width = frame.width(), height = frame.height(), size = size_;
  // The result's pixels whose shares reach into the box (a pixel more on
  // each side where a share only touches its edge).
  const int left = box.left * size / width;
  const int right = std::min(size - 1, (box.right + 1) * size / width);
  const int top = box.top * size / height;
  const int bottom = std::min(size - 1, (box.bottom + 1) * size / height);
  // Along the rows first: height x size pixels of three channels, kept from
  // the last frame outside the box.
  for (int y = box.top; y <= box.bottom; ++y) {
    const Rgb* row = frame.row(y);
    std::uint32_t* out = rows_.data() + static_cast<std::size_t>(y) * size * 3;
    for (int x = left; x <= right; ++x) {
      std::uint32_t r = 0, g = 0, b = 0;
      for (const Tap& t : across_[static_cast<std::size_t>(x)]) {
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
  for (int y = top; y <= bottom; ++y) {
    std::size_t at = (static_cast<std::size_t>(y) * size + left) * 4;
    for (int x = left; x <= right; ++x) {
      std::uint64_t r = 0, g = 0, b = 0;
      for (const Tap& t : down_[static_cast<std::size_t>(y)]) {
        const std::uint32_t* in =
            rows_.data() + (static_cast<std::size_t>(t.source) * size + x) * 3;
        r += static_cast<std::uint64_t>(in[0]) * t.weight;
        g += static_cast<std::uint64_t>(in[1]) * t.weight;
        b += static_cast<std::uint64_t>(in[2]) * t.weight;
      }
      constexpr std::uint64_t kScale = 256ull * kOne;
      rgba_[at++] = static_cast<std::uint8_t>((r + kScale / 2) / kScale);
      rgba_[at++] = static_cast<std::uint8_t>((g + kScale / 2) / kScale);
      rgba_[at++] = static_cast<std::uint8_t>((b + kScale / 2) / kScale);
      rgba_[at++] = 255;
    }
  }
}

}  // namespace fsr
