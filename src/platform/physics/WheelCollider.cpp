/*
 * Evaluates tyre grip and reports the wheel's state. The pose, ground contact and bounds rest on
 * private fields such as _compression and _spinAngle, which are only read here.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace farm {

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    float value;
    if (slip <= extremumSlip) {
        // With no rising stretch, zero slip already gives the full extremum value, and the
        // division by zero is avoided.
        value = extremumSlip > 0 ? extremumValue * slip / extremumSlip : extremumValue;
    } else if (slip < asymptoteSlip) {
        // The branch conditions keep the divisor above zero. With the default curve, slip 0.6
        // gives t = 0.5 and a value of 0.75.
        const float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

void WheelCollider::Describe(Fields<WheelCollider>& f) {
    using W = WheelCollider;
    f("center", &W::center)("radius", &W::radius)("mass", &W::mass)(
        "suspensionDistance", &W::suspensionDistance)("suspensionSpring", &W::suspensionSpring)(
        "wheelDampingRate", &W::wheelDampingRate)("forwardFriction", &W::forwardFriction)(
        "sidewaysFriction", &W::sidewaysFriction)("motorTorque", &W::motorTorque)(
        "brakeTorque", &W::brakeTorque)("steerAngle", &W::steerAngle);
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    const Vector3 top = t->TransformPoint(center);
    // What remains extended: 0.3 of suspension with 0.1 compressed puts the wheel 0.2 below its
    // top.
    const float travel = std::max(0.0f, suspensionDistance) - _compression;
    position = top - t->up() * travel;
    // Read right to left: spin about the axle, then steer, then the body's rotation, so the axle
    // turns with the steering.
    rotation =
        t->rotation() * math::AngleAxis(steerAngle, math::kUp) * math::AngleAxis(_spinAngle, math::kRight);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // In the air, the caller's hit is left untouched.
    if (!_grounded) return false;
    hit = _hit;
    return true;
}

Bounds WheelCollider::bounds() const {
    Vector3 position;
    Quaternion rotation;
    GetWorldPose(position, rotation);
    return {position, Vector3(radius)};
}

}  // namespace farm
