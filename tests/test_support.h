// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "scene/world.h"

namespace fsr {

inline void PrintTo(const TPoint3& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

}  // namespace fsr

namespace fsr::test {

// The pinned values of runs, views and frames hold for both arithmetics the
// core knows: x87 extended and IEEE double (where the two differ, a test
// pins each).
static_assert(kExtendedIsX87 || kCoreIsDouble, "the core computes in x87 extended or IEEE double");

// A world is several hundred kilobytes of tables: keep it off the stack.
inline std::unique_ptr<World> MakeWorld() {
  return std::make_unique<World>();
}

}  // namespace fsr::test

namespace fsr::test {

// FNV-1a over a sequence of integers: one number that pins a whole table.
class Hasher {
 public:
  void Add(std::int32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
      hash_ ^= static_cast<std::uint32_t>(value) >> (8 * byte) & 0xffu;
      hash_ *= 1099511628211ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Hash of the count and the coordinates of entries 1..count of a point table.
template <typename TableT>
std::uint64_t HashPoints(const TableT& table, int count) {
  Hasher hasher;
  hasher.Add(count);
  for (int i = 1; i <= count; ++i) {
    hasher.Add(table[i].x);
    hasher.Add(table[i].y);
    hasher.Add(table[i].z);
  }
  return hasher.value();
}

}  // namespace fsr::test
