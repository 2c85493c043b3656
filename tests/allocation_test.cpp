// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a frame allocates nothing: every buffer is made with the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/form1_model.h"
#include "app/frame_pipeline.h"
#include "scene/electron.h"

namespace {
// Counts allocations made while armed; only this test binary's allocator.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replacement pair hands memory to malloc and back to free, which GCC's
// new/delete matching cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace fsr {
namespace {

TEST(DrawScene, AllocatesNothing) {
  app::FrameMaker maker;
  app::FrameSettings heaviest = app::DesignedSettings();
  heaviest.axes = true;
  heaviest.beam_width = 5;
  heaviest.view.coils = true;
  maker.Render(heaviest);

  counting = true;
  for (int frame = 0; frame < 3; ++frame)
    maker.Draw(heaviest);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  // The frames were drawn, arrow fill and all.
  const Rgb* first = maker.frame().data();
  EXPECT_NE(std::find(first, first + kFrameSize * kFrameSize, kArrowFill),
            first + kFrameSize * kFrameSize);
}

// Nor does a frame of the moving electron with all its arrows.
TEST(DrawScene, TheMovingElectronAllocatesNothing) {
  app::Form1Model model;
  model.WindowActivated();
  model.electron().SetArrows(kArrowVelocity | kArrowForce | kArrowField);
  model.electron().ShowAt(1);
  counting = true;
  for (int frame = 2; frame < 5; ++frame)
    model.electron().ShowAt(frame);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  const Rgb* first = model.frame().data();
  EXPECT_NE(std::find(first, first + kFrameSize * kFrameSize, kForceArrow),
            first + kFrameSize * kFrameSize);
}

}  // namespace
}  // namespace fsr
