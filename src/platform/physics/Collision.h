#pragma once
// What OnCollisionEnter receives: the other side of a new contact. The pointers are valid during
// the call only.

#include <vector>

#include "platform/core/Math.h"

namespace farm {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // world, pointing from the other collider towards this one
    float separation = 0;     // negative when penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the other collider's body, if any
    SceneObject* sceneObject = nullptr;  // the other body's object, else the other collider's
    Transform* transform = nullptr;
    /// Velocity of the other side relative to this one just before they touched, m/s.
    Vector3 relativeVelocity{0, 0, 0};
    int contactCount = 0;
    std::vector<ContactPoint> contacts;

    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace farm
