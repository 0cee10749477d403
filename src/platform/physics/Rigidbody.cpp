/*
 * Records what game code asks of a body, for the physics step to apply later. Velocities and move
 * targets are stored with a flag saying they were set, while forces add up in a pending record.
 * Enabling registers the body with the engine's world and disabling removes it.
 */
#include "platform/physics/Rigidbody.h"

#include <cstdio>

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace farm {

bool Rigidbody::CheckSceneData(std::string& field, std::string& reason) const {
    // Written as a test for the good range, so a NaN mass fails it and is refused too.
    if (mass > 0 && mass <= kHeaviestMass) return true;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", double(mass));
    field = "mass";
    reason = "must be above 0 and at most 1000000 kg, got " + std::string(shown);
    return false;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    _velocity = v;
    _velocitySet = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    _angularVelocity = w;
    _angularVelocitySet = true;
}

// Each mode has its own sums, since they differ in how mass and step time enter when applied.
// Calls add up: two forces of 5 along x leave 10.
void Rigidbody::Accumulate(const Vector3& linear, const Vector3& angular, ForceMode mode) {
    Pending& p = _pending;
    switch (mode) {
        case ForceMode::Force:
            p.force += linear, p.torque += angular;
            break;
        case ForceMode::Acceleration:
            p.acceleration += linear, p.angularAcceleration += angular;
            break;
        case ForceMode::Impulse:
            p.impulse += linear, p.angularImpulse += angular;
            break;
        case ForceMode::VelocityChange:
            p.velocityChange += linear, p.angularVelocityChange += angular;
            break;
    }
    p.any = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Accumulate(force, Vector3(0), mode);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    Accumulate(transform()->TransformDirection(localForce), Vector3(0), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Accumulate(Vector3(0), torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode) {
    // The torque is the lever arm crossed with the force: (0, 0, 10) applied 2 m along x from the
    // centre of mass gives (0, -20, 0).
    Accumulate(force, glm::cross(worldPosition - worldCenterOfMass(), force), mode);
}

void Rigidbody::MovePosition(const Vector3& worldPosition) {
    _movePosition = worldPosition;
    _movePositionSet = true;
}

void Rigidbody::MoveRotation(const Quaternion& worldRotation) {
    // Normalized so that a slightly off quaternion from the caller still is a pure rotation.
    _moveRotation = glm::normalize(worldRotation);
    _moveRotationSet = true;
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // The offset is rotated with the object but not scaled.
    return transform()->position() + transform()->rotation() * centerOfMass;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Spin adds to the linear part: turning at (0, 0, 2), a point 3 m along x gains (0, 6, 0).
    return _velocity + glm::cross(_angularVelocity, worldPoint - worldCenterOfMass());
}

void Rigidbody::WakeUp() {
    _sleepRequest = 1;
    _sleeping = false;
}

void Rigidbody::Sleep() {
    // Only files the request; IsSleeping keeps its old answer for now, whereas WakeUp clears the
    // flag at once. The later of the two calls wins.
    _sleepRequest = -1;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Unregister(*this);
}

}  // namespace farm
