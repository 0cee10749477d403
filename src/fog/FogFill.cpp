/*
 * Works out once, in whole cells, which box a reveal may touch; FogOfWar's passes walk that box
 * and ask TargetValue how far each cell comes down, so distances stay squared integers until the
 * soft edge.
 */
#include "fog/FogFill.h"

#include <algorithm>
#include <cmath>

#include "fog/FogOfWar.h"

namespace farm {

namespace {

/// Radii beyond this many cells cover any grid; the cap keeps the squares inside an int.
constexpr float kMaxCellRadius = 16384;

int32_t BoxStart(int32_t centre, int32_t radius, int32_t resolution) {
    const int64_t start = int64_t(centre) - radius;
    return int32_t(std::clamp<int64_t>(start, 1, std::max(1, resolution - 1)));
}

// Measured from the clamped start, so a box cut at the border overshoots: centre 2, radius 4 gives
// 1 to 9, and TargetValue answers 255 for the surplus.
int32_t BoxEnd(int32_t start, int32_t radius, int32_t resolution) {
    const int64_t end = int64_t(start) + 2 * int64_t(radius);
    return int32_t(std::clamp<int64_t>(end, 1, std::max(1, resolution - 1)));
}

}  // namespace

FogFill::FogFill(const FogOfWar& fog, const Vector3& worldPosition_, float worldRadius_)
    : fogOfWar(&fog), worldPosition(worldPosition_), worldRadius(worldRadius_) {
    const int32_t resolution = fog.mapResolution;
    position = fog.WorldPositionToFogPosition(worldPosition);
    const float cells = fog.mapSize > 0 ? worldRadius * float(resolution) / fog.mapSize : 0;
    // A radius of 0, used here for NaN and infinity, leaves the box empty.
    radius = std::isfinite(cells) ? int32_t(std::clamp(cells, 0.0f, kMaxCellRadius)) : 0;
    radiusSqr = radius * radius;
    innerRadius = int32_t((1 - std::clamp(fog.fogEdgeRadius, 0.0f, 1.0f)) * float(radius));
    innerRadiusSqr = innerRadius * innerRadius;
    xStart = BoxStart(position.x, radius, resolution);
    xEnd = BoxEnd(xStart, radius, resolution);
    yStart = BoxStart(position.y, radius, resolution);
    yEnd = BoxEnd(yStart, radius, resolution);
}

uint8_t FogFill::TargetValue(int32_t distanceSqr) const {
    if (distanceSqr <= innerRadiusSqr) return 0;
    if (distanceSqr > radiusSqr) return 255;
    // Radius 10 and inner radius 8 at distance 9 give 127; equal radii never get here, so the
    // divisor is above 0.
    const float t = (std::sqrt(float(distanceSqr)) - float(innerRadius)) / float(radius - innerRadius);
    return uint8_t(255.0f * std::clamp(t, 0.0f, 1.0f));
}

}  // namespace farm
