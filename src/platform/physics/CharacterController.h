#pragma once
// A capsule moved by code, not by forces: Move slides it along what it hits, climbs slopes up to
// `slopeLimit` and small steps, and reports whether it stood on ground. Bodies bump into it; it
// passes triggers (they report it entering and leaving).

#include <cstdint>
#include <string_view>

#include "platform/physics/Collider.h"

namespace farm {

enum CollisionFlags : uint32_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4
};

class CharacterController final : public Collider {
public:
    static constexpr std::string_view kTypeName = "CharacterController";
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45;  // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    static void Describe(Fields<CharacterController>& f) {
        f("center", &CharacterController::center)("radius", &CharacterController::radius)(
            "height", &CharacterController::height)("slopeLimit", &CharacterController::slopeLimit)(
            "stepOffset", &CharacterController::stepOffset)("skinWidth", &CharacterController::skinWidth);
    }

    /// Moves by `motion` (world units, not per second), stopping at and sliding along colliders.
    /// Returns which sides touched something.
    uint32_t Move(const Vector3& motion);
    /// Touched ground during the last Move.
    bool isGrounded() const { return _grounded; }
    /// The movement of the last Move divided by the frame time.
    Vector3 velocity() const { return _velocity; }
    uint32_t collisionFlags() const { return _flags; }

    ShapeSpec shapeSpec() const override { return {ShapeKind::Capsule, center, {radius, height, 1}}; }

protected:
    Bounds LocalBounds() const override {
        return {center, {radius, std::max(radius, height * 0.5f), radius}};
    }

private:
    bool _grounded = false;
    Vector3 _velocity{0, 0, 0};
    uint32_t _flags = 0;
};

}  // namespace farm
