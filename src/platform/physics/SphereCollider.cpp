/*
 * Bounds the scaled sphere with a cube: radius 0.5 at scale (1, -3, 2) gives half extents of 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace farm {

Bounds SphereCollider::bounds() const {
    const Transform* t = transform();
    const Vector3 s = glm::abs(t->lossyScale());
    return {t->TransformPoint(center), Vector3(std::abs(radius) * std::max({s.x, s.y, s.z}))};
}

}  // namespace farm
