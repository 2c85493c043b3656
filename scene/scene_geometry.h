// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "scene/world.h"

namespace fsr {

// Half the shaft length of the field arrow in scene units for a coil current
// of whole milliamperes: the current in mA times 0.035, rounded as the
// extended product rounds. Odd multiples of 100 mA give exact halves, which
// go to the even integer (1.1 A gives 38).
std::int32_t ArrowHalfLength(Real amperes);

// Fills the tables that never change: the axes with their centimetre ticks and
// the two coil helices. Needs state.GunOffset.
void BuildStaticScene(World& world);

// Fills the tables that follow the apparatus, in this order: the cube, the gun
// barrel (from Theta), the holder rod and the field arrow (from the current
// and the sign of B). Needs GunOffset, Theta, I and B current.
void BuildDynamicScene(World& world);

}  // namespace fsr
