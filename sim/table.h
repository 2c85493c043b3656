// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>

namespace fsr {

// A fixed-size table indexed from 1 to N, so that loops read like the
// formulas they come from ("for i = 1 to 2000"). The storage is part of the
// object: nothing is allocated when a table is filled or read.
template <typename T, int N>
class Table {
 public:
  static constexpr int kSize = N;

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return items_[static_cast<std::size_t>(i - 1)];
  }

  // Entries 1..N in order, for algorithms that walk the whole table.
  constexpr T* begin() { return items_.data(); }
  constexpr T* end() { return items_.data() + N; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + N; }

 private:
  std::array<T, N> items_{};
};

}  // namespace fsr
