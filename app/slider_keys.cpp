// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/slider_keys.h"

#include <algorithm>

namespace fsr::app {

int SliderKeyTarget(const ScrollRange& range, SliderKey key, int position) {
  // A value control's Up keys raise its value: towards the maximum, as a
  // scroll bar's Down keys go.
  if (range.value_keys) {
    switch (key) {
      case SliderKey::Up:
        key = SliderKey::Down;
        break;
      case SliderKey::Down:
        key = SliderKey::Up;
        break;
      case SliderKey::PageUp:
        key = SliderKey::PageDown;
        break;
      case SliderKey::PageDown:
        key = SliderKey::PageUp;
        break;
      case SliderKey::LargeUp:
        key = SliderKey::LargeDown;
        break;
      case SliderKey::LargeDown:
        key = SliderKey::LargeUp;
        break;
      default:
        break;
    }
  }
  int to = position;
  switch (key) {
    case SliderKey::Right:
    case SliderKey::Down:
      to = position + range.small_step;
      break;
    case SliderKey::Left:
    case SliderKey::Up:
      to = position - range.small_step;
      break;
    case SliderKey::PageDown:
      to = position + range.page_step;
      break;
    case SliderKey::PageUp:
      to = position - range.page_step;
      break;
    case SliderKey::LargeDown:
      to = position + (range.large_step > 0 ? range.large_step : range.page_step);
      break;
    case SliderKey::LargeUp:
      to = position - (range.large_step > 0 ? range.large_step : range.page_step);
      break;
    case SliderKey::Home:
      return range.min;
    case SliderKey::End:
      return range.max;
  }
  return std::clamp(to, range.min, range.max);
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
