/*
 * Computes a capsule's local box; a height below twice the radius counts as a sphere.
 */
#include "platform/physics/CapsuleCollider.h"

namespace farm {

Bounds CapsuleCollider::LocalBounds() const {
    const float r = std::abs(radius);
    Vector3 e(r);
    e[static_cast<int>(direction)] = std::max(r, std::abs(height) * 0.5f);
    return {center, e};
}

}  // namespace farm
