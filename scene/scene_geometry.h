#pragma once

#include <cstdint>

#include "scene/world.h"

namespace fsr {

// Half the shaft length of the field arrow in scene units for a current
// slider position in milliamperes: P * 0.035 rounded as the extended product
// rounds. Odd multiples of 100 mA give exact halves, which go to the even
// integer (1100 mA gives 38).
std::int32_t ArrowHalfLength(int current_milliamps);

// Fills the tables that never change: the axes with their centimetre ticks and
// the two coil helices. Needs state.GunOffset.
void BuildStaticScene(World& world);

// Fills the tables that follow the apparatus, in this order: the cube, the gun
// barrel (from Theta), the holder rod and the field arrow (from the current
// slider position and the sign of B). Needs GunOffset, Theta and B current.
void BuildDynamicScene(World& world, int current_milliamps);

}  // namespace fsr
