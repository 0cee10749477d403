/*
 * Turns a collider's bounds into a rectangle of fog cells and does the edge arithmetic for
 * stretching it into a shadow. Position and size are stored and the maximum edges derived from
 * them.
 */
#include "fog/ColliderFogRect.h"

#include "fog/FogOfWar.h"
#include "platform/physics/Collider.h"

namespace farm {

ColliderFogRect::ColliderFogRect(const Collider& collider, const FogOfWar& fog) {
    const Bounds b = collider.bounds();
    position = fog.WorldPositionToFogPosition(b.min());
    // The size is the distance between edge cells: cells 3 to 7 give size 4 but cover five cells.
    size = fog.WorldPositionToFogPosition(b.max()) - position;
}

void ColliderFogRect::SetXMin(int32_t value) {
    // Read before position changes, since xMax() is computed from it.
    const int32_t right = xMax();
    position.x = value;
    size.x = right - value;
}

void ColliderFogRect::SetYMin(int32_t value) {
    const int32_t top = yMax();
    position.y = value;
    size.y = top - value;
}

bool ColliderFogRect::Contains(Vector2i cell) const {
    return xMin() <= cell.x && cell.x <= xMax() && yMin() <= cell.y && cell.y <= yMax();
}

bool ColliderFogRect::Contains(const ColliderFogRect& other) const {
    return xMin() <= other.xMin() && other.xMax() <= xMax() && yMin() <= other.yMin() &&
           other.yMax() <= yMax();
}

bool ColliderFogRect::ContainsCircle(Vector2i centre, int32_t radius) const {
    return centre.x - radius >= xMin() && centre.x + radius <= xMax() && centre.y - radius >= yMin() &&
           centre.y + radius <= yMax();
}

void ColliderFogRect::ExtendToCircleEdge(Vector2i centre, int32_t radius) {
    // With centre 10 and radius 5, a span of 12 to 13 becomes 12 to 15, and one of 8 to 12 becomes
    // 5 to 15. An edge already past the circle is pulled back to it.
    if (xMin() < centre.x) SetXMin(centre.x - radius);
    if (xMax() > centre.x) SetXMax(centre.x + radius);
    if (yMin() < centre.y) SetYMin(centre.y - radius);
    if (yMax() > centre.y) SetYMax(centre.y + radius);
}

}  // namespace farm
