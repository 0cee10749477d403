/*
 * Derives the collider's shape and bounds from whichever terrain source() finds, and returns empty
 * values when there is none.
 */
#include "platform/physics/TerrainCollider.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/terrain/Terrain.h"

namespace farm {

Terrain* TerrainCollider::source() const {
    if (Terrain* t = terrain.Get()) return t;
    return GetComponent<Terrain>();
}

ShapeSpec TerrainCollider::shapeSpec() const {
    const Terrain* t = source();
    if (!t) return {};
    const TerrainData& d = t->terrainData;
    // The key mixes the data version with the resolution, shifted into the top byte.
    return {ShapeKind::Terrain, {0, 0, 0}, d.size, d.version() ^ (uint64_t(d.resolution()) << 56)};
}

Bounds TerrainCollider::LocalBounds() const {
    const Terrain* t = source();
    if (!t) return {};
    const TerrainData& d = t->terrainData;
    auto samples = d.Samples();
    auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    // Samples are fractions of the height: 0.1 to 0.5 at size.y 100 spans 10 to 50.
    return Bounds::FromMinMax({0, *lo * d.size.y, 0}, {d.size.x, *hi * d.size.y, d.size.z});
}

Bounds TerrainCollider::bounds() const {
    const Terrain* t = source();
    if (!t) return {};
    Bounds b = LocalBounds();
    // Position alone is added, matching how Terrain samples heights.
    b.center += t->GetPosition();
    return b;
}

}  // namespace farm
