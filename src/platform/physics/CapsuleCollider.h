/*
 * Holds a capsule's serialized settings and passes them on as a shape; the base class derives
 * world bounds from its local box.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace farm {

// The values index Vector3 components in LocalBounds, so they must stay 0, 1 and 2.
enum class Axis { X = 0, Y = 1, Z = 2 };
constexpr auto EnumNames(Axis) {
    return std::array{std::pair{Axis::X, "X"}, std::pair{Axis::Y, "Y"}, std::pair{Axis::Z, "Z"}};
}

class CapsuleCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "CapsuleCollider";
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; never less than twice the radius
    Axis direction = Axis::Y;
    static void Describe(Fields<CapsuleCollider>& f) {
        f("isTrigger", &CapsuleCollider::isTrigger)("center", &CapsuleCollider::center)(
            "radius", &CapsuleCollider::radius)("height", &CapsuleCollider::height)(
            "direction", &CapsuleCollider::direction);
    }

    ShapeSpec shapeSpec() const override {
        // The axis travels as a float in the third component: Z becomes 2.
        return {ShapeKind::Capsule, center, {radius, height, static_cast<float>(direction)}};
    }

protected:
    Bounds LocalBounds() const override;
};

}  // namespace farm
