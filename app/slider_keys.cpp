// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/slider_keys.h"

#include <algorithm>

namespace fsr::app {

// Moves a slider by keyboard: SliderKeyNamed turns a browser's key name into a SliderKey, and
// SliderKeyTarget turns that key and the present position into the new position. Both work from
// their arguments alone, so storing the result is left to the caller.
int SliderKeyTarget(const ScrollRange& range, SliderKey key, int position) {
  // Towards the maximum (+1) or the minimum (-1), by how many positions.
  int towards = 0, step = 0;
  switch (key) {
    case SliderKey::Right:
    case SliderKey::Down:
    case SliderKey::Left:
    case SliderKey::Up:
      towards = key == SliderKey::Right || key == SliderKey::Down ? 1 : -1;
      step = range.small_step;
      break;
    case SliderKey::PageDown:
    case SliderKey::PageUp:
      towards = key == SliderKey::PageDown ? 1 : -1;
      step = range.page_step;
      break;
    case SliderKey::LargeDown:
    case SliderKey::LargeUp:
      towards = key == SliderKey::LargeDown ? 1 : -1;
      // A large step of 0 or less means the slider has none; the page step stands in.
      step = range.large_step > 0 ? range.large_step : range.page_step;
      break;
    case SliderKey::Home:
      return range.min;
    case SliderKey::End:
      return range.max;
  }
  // A value control's Up keys raise its value, its Down keys lower it.
  const bool vertical_key = key != SliderKey::Left && key != SliderKey::Right;
  // With a step of 1, Up at 10 gives 9 on a scroll bar but 11 on a value control; Left and Right
  // keep their direction.
  if (range.value_keys && vertical_key) towards = -towards;
  // Near an end the step is cut short: 95 plus 10 with a maximum of 100 gives 100.
  return std::clamp(position + towards * step, range.min, range.max);
}

std::optional<SliderKey> SliderKeyNamed(std::string_view key) {
  static constexpr struct {
    std::string_view name;
    SliderKey key;
  } kNames[] = {
      {"ArrowLeft", SliderKey::Left},
      {"ArrowRight", SliderKey::Right},
      {"ArrowUp", SliderKey::Up},
      {"ArrowDown", SliderKey::Down},
      {"PageUp", SliderKey::PageUp},
      {"PageDown", SliderKey::PageDown},
      {"Home", SliderKey::Home},
      {"End", SliderKey::End},
      {"Shift+PageUp", SliderKey::LargeUp},
      {"Shift+PageDown", SliderKey::LargeDown},
  };
  for (const auto& n : kNames) {
    if (n.name == key) return n.key;
  }
  return std::nullopt;
}

}  // namespace fsr::app
