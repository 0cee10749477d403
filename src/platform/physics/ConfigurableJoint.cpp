/*
 * Carries a joint from component to physics world. Enabling it settles the connected anchor first
 * and then registers the joint, and disabling it takes the registration back. The simulation is
 * left to the world; the code here lists the fields for scene data and does the anchor arithmetic.
 */
#include "platform/physics/ConfigurableJoint.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace farm {

void ConfigurableJoint::Describe(Fields<ConfigurableJoint>& f) {
    using J = ConfigurableJoint;
    f("connectedBody", &J::connectedBody)("anchor", &J::anchor)("connectedAnchor", &J::connectedAnchor)(
        "autoConfigureConnectedAnchor", &J::autoConfigureConnectedAnchor)("axis", &J::axis)(
        "secondaryAxis", &J::secondaryAxis)("xMotion", &J::xMotion)("yMotion", &J::yMotion)(
        "zMotion", &J::zMotion)("angularXMotion", &J::angularXMotion)("angularYMotion", &J::angularYMotion)(
        "angularZMotion", &J::angularZMotion)("linearLimit", &J::linearLimit)(
        "lowAngularXLimit", &J::lowAngularXLimit)("highAngularXLimit", &J::highAngularXLimit)(
        "angularYLimit", &J::angularYLimit)("angularZLimit", &J::angularZLimit)("yDrive", &J::yDrive)(
        "enablePreprocessing", &J::enablePreprocessing);
}

Vector3 ConfigurableJoint::worldAnchor() const {
    return transform()->TransformPoint(anchor);
}

void ConfigurableJoint::OnEnable() {
    // Done here and not at the next step, so code reading the connected anchor on its first
    // frame sees the configured value.
    if (autoConfigureConnectedAnchor) {
        Rigidbody* other = connectedBody.Get();
        // Example, unrotated and unscaled: anchor (0, 1, 0) on an object at (5, 0, 0) gives the
        // world point (5, 1, 0). Without a body that is stored as it is; for a body at (5, 3, 0)
        // it becomes (0, -2, 0).
        connectedAnchor = other ? other->transform()->InverseTransformPoint(worldAnchor()) : worldAnchor();
    }
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Register(*this);
}

void ConfigurableJoint::OnDisable() {
    // Find and not Get, so that disabling a joint never creates a world just to leave it.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Unregister(*this);
}

}  // namespace farm
