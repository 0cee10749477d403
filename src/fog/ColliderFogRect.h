#pragma once
// An obstacle's footprint on the fog grid, in cells, edges included. Stretched from its side
// nearer a unit out to the edge of the unit's circle, it covers the shadow the obstacle casts.

#include "fog/Vector2i.h"

namespace farm {

class Collider;
class FogOfWar;

struct ColliderFogRect {
    Vector2i position;
    Vector2i size;

    ColliderFogRect() = default;
    ColliderFogRect(Vector2i position_, Vector2i size_) : position(position_), size(size_) {}
    /// The cells of the collider's bounds, from its minimum corner to its maximum.
    ColliderFogRect(const Collider& collider, const FogOfWar& fog);

    int32_t xMin() const { return position.x; }
    int32_t yMin() const { return position.y; }
    int32_t xMax() const { return position.x + size.x; }
    int32_t yMax() const { return position.y + size.y; }
    /// Moves the edge; the opposite edge stays where it was.
    void SetXMin(int32_t value);
    void SetYMin(int32_t value);
    /// Changes the size only.
    void SetXMax(int32_t value) { size.x = value - position.x; }
    void SetYMax(int32_t value) { size.y = value - position.y; }

    bool Contains(Vector2i cell) const;
    /// The other lies wholly inside this one (edges may touch).
    bool Contains(const ColliderFogRect& other) const;
    bool ContainsCircle(Vector2i centre, int32_t radius) const;
    void ExtendToCircleEdge(Vector2i centre, int32_t radius);
};

}  // namespace farm
