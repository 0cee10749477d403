#pragma once
// Base of every collider. A collider takes part in physics while it is enabled and its object is
// active. It belongs to the nearest enabled Rigidbody up its parents (its "attached" body);
// without one it is static. A trigger (`isTrigger`) blocks nothing and reports objects entering,
// staying in and leaving it through OnTriggerEnter/Stay/Exit on the components of both objects
// (and of the objects carrying the bodies, when a collider belongs to a child of a body).
//
// Editor values may be changed at any time. The physics step picks up a move of the object at once,
// and so an edit of a collider moving with a body, or of a static one placed, moved or touched in
// the last second; an edit of a static collider that has been still for longer is picked up within
// two seconds (plain values give the world no signal; it looks at a slice of them each step).

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"

namespace farm {

class Rigidbody;

namespace detail {
struct PhysicsInternals;
}

/// The geometry the physics world builds a shape from, in the collider's own unscaled space.
enum class ShapeKind : uint8_t { None, Box, Sphere, Capsule, Mesh, Terrain };
struct ShapeSpec {
    ShapeKind kind = ShapeKind::None;
    Vector3 center{0, 0, 0};
    Vector3 params{0, 0, 0};  // box: size; sphere: radius; capsule: radius, height, direction
    uint64_t version = 0;     // mesh and terrain data: bumped on every change
    bool convex = false;
    bool operator==(const ShapeSpec&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;

    /// World-space box around the collider.
    virtual Bounds bounds() const;
    /// The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    virtual ShapeSpec shapeSpec() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    /// Box around the shape in the object's local space (scale not applied).
    virtual Bounds LocalBounds() const = 0;
    /// For setters that change the shape: the physics world picks it up at the next step.
    void NoteShapeChanged();

private:
    friend struct detail::PhysicsInternals;
    int _slot = -1;  // registration in the physics world
};

}  // namespace farm
