#pragma once
// One unfog request worked out in cells: the unit's cell, its radius and the soft edge's inner
// radius, and the box of cells it may touch. The box keeps off the grid's outer rows and columns,
// which stay fogged as the map's frame.

#include <cstdint>

#include "fog/Vector2i.h"
#include "platform/core/Math.h"

namespace farm {

class FogOfWar;

struct FogFill {
    FogFill(const FogOfWar& fog, const Vector3& worldPosition, float worldRadius);

    const FogOfWar* fogOfWar = nullptr;
    Vector3 worldPosition{0, 0, 0};
    float worldRadius = 0;
    Vector2i position;
    int32_t radius = 0;
    int32_t radiusSqr = 0;
    int32_t innerRadius = 0;
    int32_t innerRadiusSqr = 0;
    /// Cells processed: x in [xStart, xEnd), y in [yStart, yEnd).
    int32_t xStart = 1, xEnd = 1, yStart = 1, yEnd = 1;

    /// The fog value a cell `distanceSqr` cells² from the unit is brought down to: 0 inside the
    /// inner radius, rising over the edge, 255 (leave alone) beyond the radius.
    uint8_t TargetValue(int32_t distanceSqr) const;
};

}  // namespace farm
