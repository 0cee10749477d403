#pragma once
// The result of a ray cast. The pointers are valid until objects are destroyed: use them at once.

#include "platform/core/Math.h"

namespace farm {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    Transform* transform = nullptr;  // the body's transform, else the collider's
};

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace farm
