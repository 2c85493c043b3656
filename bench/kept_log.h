// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "app/apparatus_sliders.h"
#include "app/number_format.h"
#include "sim/sim_state.h"

namespace fsr::bench {

// `rows` rows of a lesson as the log keeps them: 250 V at currents from 1 A
// to 1,049 A (each with its field), typed diameters of 8,5 cm.
inline std::string KeptLog(std::size_t rows) {
  std::string kept;
  for (std::size_t i = 0; i < rows; ++i) {
    const int milliamps = 1000 + static_cast<int>(i % 50);
    const double tesla =
        static_cast<double>(FluxDensity(DesignedApparatus(), app::Amperes(milliamps)));
    kept += "250 " + std::to_string(milliamps) + " 0 " + app::FormatGeneral(tesla, 17) + " 8.5 -\n";
  }
  return kept;
}

}  // namespace fsr::bench
