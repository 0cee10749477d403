#pragma once
// The obstacle rectangles of one unfog pass. Kept by the fog and cleared between passes, so its
// storage is reused and a pass allocates nothing once the list has grown to the scene's needs.

#include <span>
#include <vector>

#include "fog/ColliderFogRect.h"

namespace farm {

class Collider;
class FogOfWar;

class ColliderFogRectList {
public:
    explicit ColliderFogRectList(const FogOfWar& fog) : _fog(&fog) {}

    const FogOfWar* fogOfWar() const { return _fog; }
    /// One rectangle per collider, in order.
    void Add(std::span<Collider* const> colliders);
    void Add(const ColliderFogRect& rect) { _rects.push_back(rect); }
    void Clear() { _rects.clear(); }

    bool Contains(Vector2i cell) const;
    void ExtendToCircleEdge(Vector2i centre, int32_t radius);
    /// Drops every rectangle that lies inside another; of equal ones the first stays.
    void Optimise();

    bool empty() const { return _rects.empty(); }
    size_t size() const { return _rects.size(); }
    const ColliderFogRect& operator[](size_t i) const { return _rects[i]; }

private:
    const FogOfWar* _fog;
    std::vector<ColliderFogRect> _rects;
    std::vector<char> _dropped;
};

}  // namespace farm
