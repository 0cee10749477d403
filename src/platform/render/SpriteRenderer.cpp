/*
 * Measures a sprite's world box around its pivot: size 2x2 with pivot 0.5 spans -1 to 1 before the
 * object's matrix applies.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"

namespace farm {

Aabb SpriteRenderer::bounds() const {
    if (!sprite) return PointBounds();
    const Vector2 size = sprite->size();
    const Vector2 lo = -sprite->pivot * size;
    const Aabb local = Aabb::FromMinMax({lo.x, lo.y, 0}, {lo.x + size.x, lo.y + size.y, 0});
    return local.Transformed(transform()->localToWorldMatrix());
}

}  // namespace farm
