#pragma once
// What a unit saw at its last pass, cell by cell: the fog value each cell of its box is brought
// down to. A unit that has not left its cell repeats it without casting a ray, so parked vehicles
// cost next to nothing; it looks again after `kMaxAge` seconds, for obstacles that moved.

#include <cstdint>
#include <vector>

#include "fog/Vector2i.h"

namespace farm {

struct FogFill;

struct FogSight {
    static constexpr float kMaxAge = 3;

    /// Holds for a pass of `fill` against `layerMask` at game time `now`.
    bool Matches(const FogFill& fill, uint32_t layerMask, const void* fog, float now) const;
    void Reset(const FogFill& fill, uint32_t layerMask, const void* fog, float now);

    const void* fog = nullptr;
    Vector2i cell{INT32_MIN, INT32_MIN};
    int32_t radius = -1;
    uint32_t layerMask = 0;
    int32_t xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
    float seenAt = 0;
    /// Row by row over the box.
    std::vector<uint8_t> targets;
};

}  // namespace farm
