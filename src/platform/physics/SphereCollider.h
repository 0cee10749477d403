/*
 * Describes a sphere to the physics code and to scene data. The shape and local bounds carry the
 * unscaled radius; only the world bounds apply the object's scale.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace farm {

class SphereCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "SphereCollider";
    Vector3 center{0, 0, 0};
    float radius = 0.5f;  // scaled by the largest axis of the object's scale
    static void Describe(Fields<SphereCollider>& f) {
        f("isTrigger", &SphereCollider::isTrigger)("center", &SphereCollider::center)(
            "radius", &SphereCollider::radius);
    }

    ShapeSpec shapeSpec() const override { return {ShapeKind::Sphere, center, {radius, 0, 0}}; }
    Bounds bounds() const override;

protected:
    // Half extents equal the radius on each axis, with its sign dropped.
    Bounds LocalBounds() const override { return {center, Vector3(std::abs(radius))}; }
};

}  // namespace farm
