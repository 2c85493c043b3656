// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "app/form_design.h"

namespace fsr::app {

// The keys that move a focused slider.
enum class SliderKey { Left, Right, Up, Down, PageUp, PageDown, Home, End, LargeUp, LargeDown };

// Where `key` takes a slider that stands at `position`, as a scroll bar of
// the designed window moves: Right and Down one small step towards the
// maximum (to the right on the horizontal sliders, downwards on the vertical
// one), Left and Up one towards the minimum; PageDown and PageUp a page step
// likewise, LargeDown and LargeUp (Shift+PageDown, Shift+PageUp) a large
// step where the slider has one; Home and End to the ends. A value control
// (`ScrollRange::value_keys`, the apparatus's sliders) takes Up, PageUp and
// LargeUp towards the maximum and their Down keys towards the minimum, as a
// value rises. Always within the range.
int SliderKeyTarget(const ScrollRange& range, SliderKey key, int position);

// The key of a browser's KeyboardEvent.key ("ArrowRight", "PageUp", "Home",
// …), with "Shift+" before PageUp and PageDown for the large steps; none for
// any other key.
std::optional<SliderKey> SliderKeyNamed(std::string_view key);

}  // namespace fsr::app
