// Ray-cast wheels: suspension spring and damper along the body's up axis, drive and brake along
// the wheel's heading, side grip against sliding, each limited by the wheel's load.
#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// A body on its wheels never comes quite to rest (the springs and the grip keep a slight shimmy):
// undriven and this slow for this long, it is put to sleep as a still body would be.
constexpr float kRestSpeed = 0.2f;  // m/s
constexpr float kRestTurn = 0.6f;   // rad/s
constexpr float kRestSeconds = 1.0f;
// How far above the fully compressed tyre's bottom ground may come, in wheel radii: a hard landing
// in one step, not a step up.
constexpr float kClimbableShare = 0.5f;

}  // namespace

bool WorldImpl::AnyWheelDriven(const BodyEntry& b) const {
    for (int s : b.members)
        if (_colliders[s].role == Role::Wheel &&
            static_cast<const WheelCollider&>(*_colliders[s].collider).motorTorque != 0)
            return true;
    return false;
}

void WorldImpl::SimulateWheels(float dt) {
    for (int i = 0; i < _bodies.size(); ++i) {
        BodyEntry& b = _bodies[i];
        if (!b.live || !b.body) continue;
        int wheelCount = 0;
        for (int s : b.members) wheelCount += _colliders[s].role == Role::Wheel;
        if (wheelCount == 0) continue;
        btRigidBody& body = *b.body;
        // A vehicle come to rest sleeps like any body: its wheels keep their last contact and
        // wake it only to drive (waking it every step kept every parked vehicle simulated).
        const bool driven = AnyWheelDriven(b);
        if (!b.kinematic && body.getActivationState() == ISLAND_SLEEPING) {
            if (!driven) continue;
            body.activate(true);
        }
        b.wheelRest = !b.kinematic && !driven && body.getLinearVelocity().length() < kRestSpeed &&
                              body.getAngularVelocity().length() < kRestTurn
                          ? b.wheelRest + dt
                          : 0.0f;
        if (b.wheelRest > kRestSeconds) {
            b.wheelRest = 0;
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setActivationState(ISLAND_SLEEPING);
            continue;
        }
        // Each wheel stops at most its share of the body's motion in one step.
        const float share = (b.kinematic ? 0.0f : b.mass) / float(wheelCount);
        const btVector3 com = body.getWorldTransform().getOrigin();
        for (int s : b.members) {
            ColliderEntry& e = _colliders[s];
            if (e.role != Role::Wheel) continue;
            auto& wheel = static_cast<WheelCollider&>(*e.collider);
            const Transform& t = *e.transform;
            const float travelMax = std::max(0.0f, wheel.suspensionDistance);
            const float radius = std::max(0.01f, wheel.radius);
            const Vector3 up = t.up();
            const Vector3 top = t.TransformPoint(wheel.center);
            const float rayLength = travelMax + radius;
            // The ray starts a wheel radius above the top, so ground that has come up past full
            // compression (a hard landing) is still found and pushes back through the bump stop.
            const Vector3 origin = top + up * radius;
            const btVector3 from = ToBt(origin), to = ToBt(top - up * rayLength);

            const float oldCompression = PhysicsInternals::Compression(wheel);
            float compression = 0;
            bool grounded = false;
            WheelHit hit;
            RayHitRecord record{};
            float omega = wheel.rpm() * kTwoPi / 60.0f;
            const bool hitSomething = RayClosest(from, to, Physics::kDefaultRaycastLayers, false, i, record);
            const float distance = record.fraction * (rayLength + radius) - radius;  // from the top
            const float overTravel = std::max(0.0f, rayLength - distance - travelMax);
            // Something higher than half a wheel above the fully compressed tyre is a kerb, a bale
            // or a wall the tyre meets with its face: the body's collider stops the vehicle there.
            // Taken as ground, the bump stop threw that side up onto it and rolled the vehicle over.
            if (hitSomething && overTravel <= kClimbableShare * radius) {
                grounded = true;
                compression = std::clamp(rayLength - distance, 0.0f, travelMax);
                const Vector3 point = top - up * distance;
                const Vector3 normal = glm::normalize(ToGlm(record.normal));
                const float travelSpeed = (compression - oldCompression) / dt;
                const JointSpring& spring = wheel.suspensionSpring;
                const float rest = std::clamp(spring.targetPosition, 0.0f, 1.0f) * travelMax;
                // Past full travel the bump stop takes over, ten times stiffer than the spring.
                const float bump = overTravel > 0 ? 10.0f * spring.spring * overTravel +
                                                        spring.damper * std::max(0.0f, travelSpeed)
                                                  : 0.0f;
                const float load =
                    std::max(0.0f, spring.spring * (compression - rest) + spring.damper * travelSpeed) + bump;

                const Quaternion steer = t.rotation() * math::AngleAxis(wheel.steerAngle, math::kUp);
                Vector3 forward = steer * math::kForward;
                forward = forward - normal * glm::dot(forward, normal);
                forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : steer * math::kForward;
                const Vector3 side = glm::cross(normal, forward);
                const btVector3 rel = ToBt(point) - com;
                const Vector3 v = ToGlm(body.getVelocityInLocalPoint(rel));
                const float vf = glm::dot(v, forward), vs = glm::dot(v, side);

                const float grip = wheel.forwardFriction.Evaluate(wheel.forwardFriction.extremumSlip) * load;
                float longitudinal = wheel.motorTorque / radius;
                const float brake = std::max(0.0f, wheel.brakeTorque) / radius;
                const float stop = share * std::abs(vf) / dt;
                longitudinal -= std::copysign(std::min(brake, stop), vf);
                longitudinal = std::clamp(longitudinal, -grip, grip);
                float lateral = wheel.sidewaysFriction.Evaluate(vs) * load;
                lateral = -std::copysign(std::min(lateral, share * std::abs(vs) / dt), vs);

                if (!b.kinematic) {
                    body.applyForce(ToBt(up * load + forward * longitudinal + side * lateral), rel);
                    if (wheel.motorTorque != 0) body.activate(true);
                }
                omega = vf / radius;
                hit = {point, normal, forward, side, load, 0, vs, nullptr};
                if (_colliders.Valid(record.slot)) hit.collider = _colliders[record.slot].collider;
            } else {
                // In the air the wheel spins up under the motor and slows under brake and damping.
                const float inertia = std::max(0.01f, 0.5f * wheel.mass * radius * radius);
                const float torque = wheel.motorTorque -
                                     std::copysign(std::max(0.0f, wheel.brakeTorque), omega) -
                                     wheel.wheelDampingRate * omega;
                const float next = omega + torque / inertia * dt;
                omega = (wheel.brakeTorque > 0 && next * omega < 0) ? 0.0f : next;
            }
            const float spin =
                std::fmod(PhysicsInternals::SpinAngle(wheel) + omega * dt * 360.0f / kTwoPi, 360.0f);
            PhysicsInternals::SetWheelState(wheel, omega * 60.0f / kTwoPi, spin, compression, grounded, hit);
        }
    }
}

}  // namespace farm::detail
