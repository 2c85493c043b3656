// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace fsr {

namespace {

constexpr std::uint32_t kOne = 65536;

struct Tap {
  int source;
  std::uint32_t weight;
};

// Each result pixel covers [i * step, (i + 1) * step) of the source.
std::vector<std::vector<Tap>> Cover(int from, int to) {
  std::vector<std::vector<Tap>> each(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;  // source pixels per result pixel
  for (int i = 0; i < to; ++i) {
    const double begin = i * step;
    const double end = (i + 1) * step;
    std::vector<Tap>& t = each[static_cast<std::size_t>(i)];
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
  return each;
}

// Three channels of 16 bits in one word: red in bits 32..47, green in
// 16..31, blue in 0..15.
constexpr int kRedShift = 32, kGreenShift = 16;
constexpr std::uint64_t kLane = 0xffff;

constexpr std::uint64_t Lanes(std::uint64_t r, std::uint64_t g, std::uint64_t b) {
  return r << kRedShift | g << kGreenShift | b;
}

}  // namespace

AreaResampler::Shares AreaResampler::SharesAlong(int from, int to) {
  const std::vector<std::vector<Tap>> each = Cover(from, to);
  Shares shares;
  for (const std::vector<Tap>& t : each)
    shares.count = std::max(shares.count, static_cast<int>(t.size()));
  shares.weight.assign(each.size() * static_cast<std::size_t>(shares.count), 0);
  for (std::size_t i = 0; i < each.size(); ++i) {
    // The pixels covered, or at the source's end the ones before them too
    // (with weight 0), so that every pixel's run lies inside the source.
    const int first = std::min(each[i].front().source, from - shares.count);
    shares.first.push_back(first);
    for (const Tap& t : each[i])
      shares.weight[i * static_cast<std::size_t>(shares.count) +
                    static_cast<std::size_t>(t.source - first)] = t.weight;
  }
  return shares;
}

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
      across_ = SharesAlong(width, size);
      down_ = SharesAlong(height, size);
      band_.resize(static_cast<std::size_t>(down_.count) * size);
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
  const std::size_t stride = static_cast<std::size_t>(size_) * 4;
  const std::size_t span = static_cast<std::size_t>(box.right - box.left + 1) * kx * 4;
  for (int y = box.top; y <= box.bottom; ++y) {
    const Rgb* row = frame.row(y);
    std::uint8_t* first = rgba_.data() + static_cast<std::size_t>(y) * ky * stride +
                          static_cast<std::size_t>(box.left) * kx * 4;
    std::uint8_t* out = first;
    for (int x = box.left; x <= box.right; ++x) {
      const std::uint32_t word = CanvasWord(row[x]);
      for (int k = 0; k < kx; ++k, out += sizeof word)
        std::memcpy(out, &word, sizeof word);
    }
    // The same row again below.
    for (int k = 1; k < ky; ++k)
      std::memcpy(first + k * stride, first, span);
  }
}

const std::uint64_t* AreaResampler::RowAcross(const Raster& frame, int row, int left, int right) {
  const int slot = row % down_.count;
  std::uint64_t* out = band_.data() + static_cast<std::size_t>(slot) * size_;
  if (band_row_[static_cast<std::size_t>(slot)] == row) return out;
  band_row_[static_cast<std::size_t>(slot)] = row;
  std::vector<Run>& runs = band_runs_[static_cast<std::size_t>(slot)];
  runs.clear();
  const Rgb* in = frame.row(row);
  const int n = across_.count;
  const int* first = across_.first.data();
  const int end = first[right] + n;  // the last source pixel needed, and one
  int x = left;
  while (x <= right) {
    // Most of a frame is ground: the run of one colour from the pixel's
    // first source on. Every pixel that covers that colour only is the
    // colour times the whole weight, in 1/256 steps.
    const int from = first[x];
    const Rgb c = in[from];
    int to = from + 1;
    while (to < end && in[to] == c)
      ++to;
    if (from + n <= to) {
      const std::uint64_t even = Lanes(RedOf(c), GreenOf(c), BlueOf(c)) << 8;
      const int start = x;
      do
        out[x++] = even;
      while (x <= right && first[x] + n <= to);
      runs.push_back({start, x, even});
      continue;
    }
    const std::uint32_t* w = across_.weight.data() + static_cast<std::size_t>(x) * n;
    std::uint32_t r = 0, g = 0, b = 0;
    for (int k = 0; k < n; ++k) {
      r += static_cast<std::uint32_t>(RedOf(in[from + k])) * w[k];
      g += static_cast<std::uint32_t>(GreenOf(in[from + k])) * w[k];
      b += static_cast<std::uint32_t>(BlueOf(in[from + k])) * w[k];
    }
    out[x++] = Lanes(r >> 8, g >> 8, b >> 8);  // 255 * 256 * 65536 fits the next pass
  }
  return out;
}

// Kept in one piece: it is the page's inner loop for every frame, and the
// band's rows, runs and weights are locals that its loops share.
void AreaResampler::Spread(const Raster& frame, Box box) {
  const int width = frame.width(), height = frame.height(), size = size_;
  // The result's pixels whose shares reach into the box (a pixel more on
  // each side where a share only touches its edge).
  const int left = box.left * size / width;
  const int right = std::min(size - 1, (box.right + 1) * size / width);
  const int top = box.top * size / height;
  const int bottom = std::min(size - 1, (box.bottom + 1) * size / height);
  // Along the rows first, each row of the frame once, into the few slots
  // that the pixels of one result row cover; then down the columns, rounded
  // to the nearest step.
  const int n = down_.count;
  band_row_.assign(static_cast<std::size_t>(n), -1);
  band_runs_.resize(static_cast<std::size_t>(n));
  const auto count = static_cast<std::size_t>(n);
  std::vector<const std::uint64_t*> rows(count);
  std::vector<const std::vector<Run>*> runs(count);
  std::vector<std::uint32_t> w(count);
  std::vector<std::size_t> next(count);  // the first run of each row that may reach past x
  for (int y = top; y <= bottom; ++y) {
    const int first = down_.first[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < count; ++k) {
      const int row = first + static_cast<int>(k);
      rows[k] = RowAcross(frame, row, left, right);
      runs[k] = &band_runs_[static_cast<std::size_t>(row % n)];
      w[k] = down_.weight[static_cast<std::size_t>(y) * count + k];
      next[k] = 0;
    }
    std::uint8_t* at = rgba_.data() + static_cast<std::size_t>(y) * size * 4;
    int x = left;
    while (x <= right) {
      // Where all the rows have a run of the same value over x, the sum is
      // that value times 65536: rounded, (value + 128) / 256 in each lane,
      // one word along the shortest of the runs.
      bool even = true;
      std::uint64_t v = 0;
      int to = right + 1;
      for (int k = 0; k < n && even; ++k) {
        const std::vector<Run>& row = *runs[k];
        std::size_t& i = next[k];
        while (i < row.size() && row[i].to <= x)
          ++i;
        even = i < row.size() && row[i].from <= x && (k == 0 || row[i].value == v);
        if (even) v = row[i].value, to = std::min(to, row[i].to);
      }
      std::uint32_t r, g, b;
      if (even) {
        r = static_cast<std::uint32_t>((v >> kRedShift & kLane) + 128) >> 8;
        g = static_cast<std::uint32_t>((v >> kGreenShift & kLane) + 128) >> 8;
        b = static_cast<std::uint32_t>((v & kLane) + 128) >> 8;
      } else {
        std::uint64_t sr = 0, sg = 0, sb = 0;
        for (int k = 0; k < n; ++k) {
          const std::uint64_t c = rows[k][x];
          sr += (c >> kRedShift & kLane) * w[k];
          sg += (c >> kGreenShift & kLane) * w[k];
          sb += (c & kLane) * w[k];
        }
        constexpr std::uint64_t kScale = 256ull * kOne;
        r = static_cast<std::uint32_t>((sr + kScale / 2) / kScale);
        g = static_cast<std::uint32_t>((sg + kScale / 2) / kScale);
        b = static_cast<std::uint32_t>((sb + kScale / 2) / kScale);
        to = x + 1;
      }
      const std::uint32_t word =
          CanvasWord(MakeRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
      for (; x < to; ++x)
        std::memcpy(at + static_cast<std::size_t>(x) * 4, &word, sizeof word);
    }
  }
}

}  // namespace fsr
