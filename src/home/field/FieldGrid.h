#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace urchin {

/// Where each slot of the field lies on a canvas of that size, from its centre.
std::vector<Vec2> SpawnCoordinates(Vec2 canvas);

}  // namespace urchin
