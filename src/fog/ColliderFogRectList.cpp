/*
 * Collects obstacle rectangles and answers whether a cell lies in one of them. Optimise shortens
 * the list that Contains walks without changing its answers.
 */
#include "fog/ColliderFogRectList.h"

#include "platform/physics/Collider.h"

namespace farm {

void ColliderFogRectList::Add(std::span<Collider* const> colliders) {
    for (const Collider* c : colliders)
        if (c) _rects.emplace_back(*c, *_fog);
}

bool ColliderFogRectList::Contains(Vector2i cell) const {
    for (const ColliderFogRect& r : _rects)
        if (r.Contains(cell)) return true;
    return false;
}

void ColliderFogRectList::ExtendToCircleEdge(Vector2i centre, int32_t radius) {
    for (ColliderFogRect& r : _rects) r.ExtendToCircleEdge(centre, radius);
}

void ColliderFogRectList::Optimise() {
    const size_t n = _rects.size();
    _dropped.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n && !_dropped[i]; ++j) {
            // A dropped rectangle can be passed over: whatever contained it also contains what
            // lies inside it.
            if (j == i || _dropped[j] || !_rects[j].Contains(_rects[i])) continue;
            // Two equal rectangles each lie inside the other: dropping both would lose the obstacle.
            const bool equal = _rects[i].Contains(_rects[j]);
            // Of equal rectangles 0 and 1, index 0 stays because 1 is not before it, and index 1
            // goes.
            if (!equal || j < i) _dropped[i] = 1;
        }
    // Compacts in place and in order; kept never runs ahead of i, so no unread entry is
    // overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i)
        if (!_dropped[i]) _rects[kept++] = _rects[i];
    _rects.resize(kept);
}

}  // namespace farm
