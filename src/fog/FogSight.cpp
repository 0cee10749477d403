/*
 * Stores a unit's last sight result with the inputs it was made for; Matches compares them, Reset
 * starts a new record.
 */
#include "fog/FogSight.h"

#include "fog/FogFill.h"

namespace farm {

bool FogSight::Matches(const FogFill& fill, uint32_t mask, const void* fog_, float now) const {
    return fog == fog_ && cell == fill.position && radius == fill.radius && layerMask == mask &&
           xStart == fill.xStart && xEnd == fill.xEnd && yStart == fill.yStart && yEnd == fill.yEnd &&
           now >= seenAt && now - seenAt < kMaxAge;
}

void FogSight::Reset(const FogFill& fill, uint32_t mask, const void* fog_, float now) {
    fog = fog_;
    cell = fill.position;
    radius = fill.radius;
    layerMask = mask;
    xStart = fill.xStart;
    xEnd = fill.xEnd;
    yStart = fill.yStart;
    yEnd = fill.yEnd;
    seenAt = now;
    // Ends are exclusive: x 2 to 5 and y 0 to 2 make 3 * 2 = 6 cells.
    targets.assign(size_t(xEnd - xStart) * size_t(yEnd - yStart), 255);
}

}  // namespace farm
