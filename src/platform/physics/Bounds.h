#pragma once
// An axis-aligned box in world space: what a collider covers.

#include "platform/core/Math.h"

namespace farm {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    /// Edges included.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after `m` is applied to it (a looser box when rotated).
    Bounds Transformed(const Matrix4& m) const;
};

}  // namespace farm
