// Configurable joints on btGeneric6DofSpring2Constraint, rebuilt whenever a value or a body changes.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

using math::kDegToRad;
constexpr float kMiddleAxisLimit = 89.0f;  // the solver's Y axis must stay short of 90 degrees

// Builds a right-handed frame with x along the axis and y as the part of secondary perpendicular
// to it. Axis (1,0,0) with secondary (1,1,0) gives y (0,1,0) and z (0,0,1). A zero axis falls back
// to kRight.
Quaternion JointBasis(const Vector3& axis, const Vector3& secondary) {
    Vector3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : math::kRight;
    Vector3 y = secondary - x * glm::dot(secondary, x);
    // Nothing is left of secondary when it is zero or parallel to the axis. World up replaces it,
    // unless the axis is nearly vertical and up would vanish as well; then forward is used.
    if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? math::kUp - x * x.y : math::kForward - x * x.z;
    y = glm::normalize(y);
    const Vector3 z = glm::cross(x, y);
    return glm::quat_cast(glm::mat3(x, y, z));
}

// Indices 0 to 2 are the linear axes and 3 to 5 the angular ones. Angular limits must arrive in
// radians.
void SetAxis(btGeneric6DofSpring2Constraint& c, int index, ConfigurableJointMotion motion, float lo, float hi,
             float bounce) {
    switch (motion) {
        case ConfigurableJointMotion::Locked:
            c.setLimit(index, 0, 0);
            break;
        case ConfigurableJointMotion::Free:
            c.setLimit(index, 1, -1);
            break;  // lower above upper: free
        case ConfigurableJointMotion::Limited:
            // The order matters because a lower limit above the upper one means free: 10 and -10
            // passed unsorted would release the axis instead of limiting it to -10..10.
            c.setLimit(index, std::min(lo, hi), std::max(lo, hi));
            break;
    }
    c.setBounce(index, std::clamp(bounce, 0.0f, 1.0f));
}

}  // namespace

// Collects the values whose change must rebuild the constraint. SyncJoints compares the result
// with the snapshot of the last build, so a setting left out here would not trigger a rebuild by
// itself.
JointSnapshot WorldImpl::SnapshotOf(JointEntry& j) {
    ConfigurableJoint& c = *j.joint;
    JointSnapshot s;
    Rigidbody* own = c.GetComponent<Rigidbody>();
    Rigidbody* other = c.connectedBody.Get();
    // bodyB is -1 both when nothing is connected and when the connected body has no slot; the id
    // tells the two apart.
    s.connected = other ? other->Id() : ObjectId{};
    s.bodyA = own ? PhysicsInternals::Slot(*own) : -1;
    s.bodyB = other ? PhysicsInternals::Slot(*other) : -1;
    s.anchor = c.anchor;
    s.connectedAnchor = c.connectedAnchor;
    s.axis = c.axis;
    s.secondaryAxis = c.secondaryAxis;
    const ConfigurableJointMotion motions[6] = {c.xMotion,        c.yMotion,        c.zMotion,
                                                c.angularXMotion, c.angularYMotion, c.angularZMotion};
    std::copy(std::begin(motions), std::end(motions), s.motion);
    s.limits[0] = c.linearLimit;
    s.limits[1] = c.lowAngularXLimit;
    s.limits[2] = c.highAngularXLimit;
    s.limits[3] = c.angularYLimit;
    s.limits[4] = c.angularZLimit;
    s.yDrive = c.yDrive;
    s.autoConfigure = c.autoConfigureConnectedAnchor;
    return s;
}

// A slot of zero or more means the joint is already registered, so a second call does nothing. The
// constraint itself is made later, by SyncJoints.
void WorldImpl::Register(ConfigurableJoint& j) {
    int& ref = PhysicsInternals::Slot(j);
    if (ref >= 0) return;
    ref = _joints.Add();
    _joints[ref].joint = &j;
    _joints[ref].id = j.Id();
}

void WorldImpl::Unregister(ConfigurableJoint& j) {
    int& ref = PhysicsInternals::Slot(j);
    if (ref < 0) return;
    JointEntry& e = _joints[ref];
    // The world holds only a raw pointer, so the constraint must leave it before the entry that
    // owns it is released.
    if (e.constraint) _dynamics->removeConstraint(e.constraint.get());
    PhysicsInternals::SetConnected(j, false);
    _joints.Remove(ref);
    ref = -1;
}

// A constraint refers directly to its two Bullet bodies, so it has to go before either of them
// does. The match uses the built snapshot, since the component may name another body by now.
// Marking the entry dirty makes SyncJoints try again even if no value changes.
void WorldImpl::DropJointsOf(int bodySlot) {
    for (int i = 0; i < _joints.size(); ++i) {
        JointEntry& j = _joints[i];
        if (!j.live || !j.constraint || (j.built.bodyA != bodySlot && j.built.bodyB != bodySlot)) continue;
        _dynamics->removeConstraint(j.constraint.get());
        j.constraint.reset();
        j.dirty = true;
        PhysicsInternals::SetConnected(*j.joint, false);
    }
}

void WorldImpl::SyncJoints() {
    for (int i = 0; i < _joints.size(); ++i) {
        JointEntry& j = _joints[i];
        if (!j.live) continue;
        JointSnapshot snap = SnapshotOf(j);
        if (!j.dirty && snap == j.built) continue;
        if (j.constraint) {
            _dynamics->removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
        PhysicsInternals::SetConnected(*j.joint, false);
        // Cleared before the build, because BuildJoint sets it again when a body has a slot but no
        // Bullet body yet, which asks for another try at the next sync.
        j.dirty = false;
        BuildJoint(j, snap);
    }
}

// Expects that the entry's old constraint is already gone. On an early return the joint stays
// unconnected.
void WorldImpl::BuildJoint(JointEntry& j, const JointSnapshot& snapIn) {
    ConfigurableJoint& c = *j.joint;
    JointSnapshot snap = snapIn;
    // Recorded even if the build fails below, so a joint that cannot be built is not retried, and
    // its warning not repeated, until a value changes or the entry is dirty.
    j.built = snap;
    if (snap.bodyA < 0 || !_bodies[snap.bodyA].body) {
        if (snap.bodyA < 0)
            Log::Warning("ConfigurableJoint on '" + c.name() + "' needs an enabled Rigidbody on its object");
        // A missing slot needs no retry, since gaining one changes the snapshot. A slot still
        // without its body does, because the snapshot would look the same once the body appears.
        j.dirty = snap.bodyA >= 0;
        return;
    }
    Rigidbody* other = c.connectedBody.Get();
    if (other && (snap.bodyB < 0 || !_bodies[snap.bodyB].body)) {
        j.dirty = snap.bodyB >= 0;  // not simulated (yet)
        return;
    }
    if (snap.bodyB == snap.bodyA) {
        Log::Warning("ConfigurableJoint on '" + c.name() + "' is connected to its own body; ignored");
        return;
    }
    BodyEntry& a = _bodies[snap.bodyA];
    const Vector3 worldAnchor = c.worldAnchor();
    if (snap.autoConfigure) {
        c.connectedAnchor = other ? other->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
        // The anchor was just written back to the component, so the built snapshot must hold it
        // too. Otherwise the next sync would see a difference and rebuild the joint.
        snap.connectedAnchor = c.connectedAnchor;
        j.built = snap;
    }
    const Quaternion frameRotation = c.transform()->rotation() * JointBasis(c.axis, c.secondaryAxis);
    const Vector3 worldConnected =
        other ? other->transform()->TransformPoint(c.connectedAnchor) : c.connectedAnchor;
    // Each frame is the joint's world pose expressed in its body's local space. Both use the same
    // rotation, so the pose at build time is the zero of the angular limits.
    const btTransform frameA = a.body->getWorldTransform().inverse() * Pose(worldAnchor, frameRotation);
    btRigidBody& bodyB = other ? *_bodies[snap.bodyB].body : btTypedConstraint::getFixedBody();
    const btTransform frameB = bodyB.getWorldTransform().inverse() * Pose(worldConnected, frameRotation);

    auto constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, bodyB, frameA, frameB, RO_XYZ);
    const SoftJointLimit& linear = c.linearLimit;
    for (int axis = 0; axis < 3; ++axis)
        SetAxis(*constraint, axis, snap.motion[axis], -linear.limit, linear.limit, linear.bounciness);
    // Bullet takes one bounce value per axis, so the larger of the two ends is used.
    SetAxis(*constraint, 3, snap.motion[3], c.lowAngularXLimit.limit * kDegToRad,
            c.highAngularXLimit.limit * kDegToRad,
            std::max(c.lowAngularXLimit.bounciness, c.highAngularXLimit.bounciness));
    // The sign is dropped and the size capped: 120 becomes 89 degrees, -30 becomes 30. Y is the
    // middle axis of the XYZ order, hence the cap here and not on Z.
    const float yLimit = std::min(std::abs(c.angularYLimit.limit), kMiddleAxisLimit) * kDegToRad;
    SetAxis(*constraint, 4, snap.motion[4], -yLimit, yLimit, c.angularYLimit.bounciness);
    const float zLimit = std::abs(c.angularZLimit.limit) * kDegToRad;
    SetAxis(*constraint, 5, snap.motion[5], -zLimit, zLimit, c.angularZLimit.bounciness);
    // Index 1 is linear Y. The spring pulls towards offset 0, where the two anchors meet along
    // that axis.
    if (c.yDrive.maximumForce > 0 && c.yDrive.positionSpring > 0) {
        constraint->enableSpring(1, true);
        constraint->setStiffness(1, c.yDrive.positionSpring);
        constraint->setDamping(1, c.yDrive.positionDamper);
        constraint->setEquilibriumPoint(1, 0);
    }
    _dynamics->addConstraint(constraint.get(), true);  // joined bodies do not collide
    // Sleeping bodies would not react to the new constraint, so both are woken.
    a.body->activate(true);
    bodyB.activate(true);
    j.constraint = std::move(constraint);
    PhysicsInternals::SetConnected(c, true);
}

}  // namespace farm::detail
