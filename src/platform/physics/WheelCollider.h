#pragma once
// A wheel of a vehicle: a ray cast down the suspension from the wheel's top each physics step,
// pushing its body up with a spring and damper, driving it with the motor torque, braking and
// gripping sideways. It must sit on or under an object with a Rigidbody. The wheel takes no part
// in contacts or triggers; queries do not see it.

#include <string_view>

#include "platform/physics/Collider.h"

namespace farm {

/// Grip against slip: rises linearly to the extremum, falls to the asymptote, then stays.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;   // m/s of sliding
    float extremumValue = 1.0f;  // friction coefficient
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;  // multiplies the curve
    static void Describe(Fields<WheelFrictionCurve>& f) {
        f("extremumSlip", &WheelFrictionCurve::extremumSlip)(
            "extremumValue", &WheelFrictionCurve::extremumValue)("asymptoteSlip",
                                                                 &WheelFrictionCurve::asymptoteSlip)(
            "asymptoteValue", &WheelFrictionCurve::asymptoteValue)("stiffness",
                                                                   &WheelFrictionCurve::stiffness);
    }
    float Evaluate(float slip) const;
};

struct JointSpring {
    float spring = 35000;         // N/m
    float damper = 4500;          // N s/m
    float targetPosition = 0.5f;  // rest point along the travel: 0 fully extended, 1 fully compressed
    static void Describe(Fields<JointSpring>& f) {
        f("spring", &JointSpring::spring)("damper", &JointSpring::damper)("targetPosition",
                                                                          &JointSpring::targetPosition);
    }
};

struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 forwardDir{0, 0, 0};
    Vector3 sidewaysDir{0, 0, 0};
    float force = 0;  // suspension force, N
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

class WheelCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "WheelCollider";
    Vector3 center{0, 0, 0};  // local: the wheel's centre with the suspension fully compressed
    float radius = 0.5f;
    float mass = 20;  // kg, for the spin in the air
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    float wheelDampingRate = 0.25f;  // N m s of rolling resistance on the spin
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    // Driving inputs, set by the vehicle each frame.
    float motorTorque = 0;  // N m, positive forward
    float brakeTorque = 0;  // N m, not negative
    float steerAngle = 0;   // degrees about the body's up axis, positive to the right
    static void Describe(Fields<WheelCollider>& f);

    /// Revolutions per minute, positive rolling forward.
    float rpm() const { return _rpm; }
    bool isGrounded() const { return _grounded; }
    /// Where the wheel's model goes: on the suspension, steered and spun.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    /// False when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;

    ShapeSpec shapeSpec() const override { return {}; }
    Bounds bounds() const override;

protected:
    Bounds LocalBounds() const override { return {center, Vector3(radius)}; }

private:
    friend struct detail::PhysicsInternals;
    float _rpm = 0;
    float _spinAngle = 0;    // degrees
    float _compression = 0;  // metres of travel used
    bool _grounded = false;
    WheelHit _hit;
};

}  // namespace farm
