/*
 * Containment, overlap, growth and transformation of boxes kept as center and half size; growing
 * goes through min and max corners and back.
 */
#include "platform/physics/Bounds.h"

namespace farm {

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(center - o.center);
    const Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& o) {
    *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    // Arvo's method: the new extents are the absolute rotation-scale times the old ones.
    const Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e{0};
    // glm indexes by column first. Extents (1, 1, 0) turned 45 degrees about Z become about (1.41,
    // 1.41, 0).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::abs(m[col][row]) * extents[col];
    return {c, e};
}

}  // namespace farm
