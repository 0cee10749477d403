/*
 * Ties a collider to the physics world as it is enabled and disabled, and derives its world box
 * and owning body from the scene object.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace farm {

Bounds Collider::bounds() const {
    return LocalBounds().Transformed(transform()->localToWorldMatrix());
}

// The search starts at the collider's own object and climbs; inactive or disabled bodies are
// passed over, so a parent's body can take over.
Rigidbody* Collider::attachedRigidbody() const {
    for (SceneObject* o = sceneObject(); o; o = o->parent())
        if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::NoteShapeChanged() {
    if (_slot < 0) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->NoteEdited(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Unregister(*this);
}

}  // namespace farm
