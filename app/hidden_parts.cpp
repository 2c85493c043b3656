// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hidden_parts.h"

#include "app/measurement_log.h"

namespace fsr::app {

std::optional<Hidden> HiddenFromWord(std::string_view list) {
  Hidden hidden;
  bool* parts[] = {&hidden.evaluation, &hidden.measure, &hidden.electron, &hidden.coils};
  if (list.empty()) return std::nullopt;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view word = list.substr(0, comma);
    bool known = false;
    for (std::size_t i = 0; i < kHiddenWords.size(); ++i) {
      if (word == kHiddenWords[i]) *parts[i] = known = true;
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return hidden;
}

std::string HiddenWord(const Hidden& hidden) {
  const bool parts[] = {hidden.evaluation, hidden.measure, hidden.electron, hidden.coils};
  std::string word;
  for (std::size_t i = 0; i < kHiddenWords.size(); ++i) {
    if (parts[i]) word.append(word.empty() ? "" : ",").append(kHiddenWords[i]);
  }
  return word;
}

std::vector<bool> ShownColumns(const Hidden& hidden) {
  // U_a, I, B, angle, d, Δd, r, e/m, ±, ± %, d Programm, Hinweis
  return {true,
          true,
          !hidden.coils,
          true,
          true,
          true,
          true,
          !hidden.evaluation,
          !hidden.evaluation,
          !hidden.evaluation,
          !hidden.measure,
          true};
}

}  // namespace fsr::app
