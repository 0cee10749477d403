/*
 * Describes a box shape to the physics code in local space; the base class turns LocalBounds into
 * world bounds.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace farm {

class BoxCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    Vector3 center{0, 0, 0};  // local
    Vector3 size{1, 1, 1};    // local, before the object's scale
    static void Describe(Fields<BoxCollider>& f) {
        f("isTrigger", &BoxCollider::isTrigger)("center", &BoxCollider::center)("size", &BoxCollider::size);
    }

    ShapeSpec shapeSpec() const override { return {ShapeKind::Box, center, size}; }

protected:
    // The absolute value keeps extents positive for a negative size: -2 gives 1.
    Bounds LocalBounds() const override { return {center, glm::abs(size) * 0.5f}; }
};

}  // namespace farm
