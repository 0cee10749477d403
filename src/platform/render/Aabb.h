#pragma once
// An axis-aligned box in world or mesh space, as centre and half extents.

#include <algorithm>

#include "platform/core/Math.h"

namespace farm {

struct Aabb {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    static Aabb FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    bool Contains(const Vector3& p) const {
        const Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

    /// The box around this one after `m` (rotation, scale, translation) is applied.
    Aabb Transformed(const Matrix4& m) const {
        const Vector3 c = Vector3(m * Vector4(center, 1.0f));
        Vector3 e{0, 0, 0};
        for (int col = 0; col < 3; ++col) e += glm::abs(Vector3(m[col])) * extents[col];
        return {c, e};
    }
};

}  // namespace farm
