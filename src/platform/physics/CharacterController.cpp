/*
 * Hands a move to the physics world and keeps the results for later queries.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace farm {

uint32_t CharacterController::Move(const Vector3& motion) {
    PhysicsWorld* world = PhysicsWorld::Get();
    // An early return leaves the flags, grounded state and velocity of the previous move in place.
    if (!world || !isActiveAndEnabled()) return kCollidedNone;
    const Vector3 before = transform()->position();
    bool grounded = false;
    _flags = world->MoveCharacter(*this, motion, grounded);
    _grounded = grounded;
    const float dt = Time::deltaTime();
    // Measured from the distance really covered, so a blocked move gives less than motion / dt.
    _velocity = dt > 0 ? (transform()->position() - before) / dt : Vector3(0);
    return _flags;
}

}  // namespace farm
