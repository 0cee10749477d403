#pragma once
// A camera's view volume as six planes (x, y, z the inward normal, w the offset; not normalised),
// and whether a box or a sphere reaches into it.

#include <array>

#include "platform/core/Math.h"
#include "platform/render/Aabb.h"

namespace farm::gl {

using Planes = std::array<Vector4, 6>;

/// The planes of a view-projection matrix (Gribb and Hartmann).
inline Planes FrustumPlanes(const Matrix4& m) {
    const auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

inline bool Visible(const Planes& planes, const Aabb& box) {
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        if (glm::dot(n, box.center) + p.w < -glm::dot(glm::abs(n), box.extents)) return false;
    }
    return true;
}

inline bool Visible(const Planes& planes, const Vector3& center, float radius) {
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        if (glm::dot(n, center) + p.w < -radius * glm::length(n)) return false;
    }
    return true;
}

}  // namespace farm::gl
