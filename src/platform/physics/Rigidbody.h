#pragma once
// A body simulated by the physics step. Its shape is the compound of the solid colliders on its
// object and on children that have no body of their own. A kinematic body follows its transform
// (or MovePosition/MoveRotation) and pushes dynamic bodies; a dynamic body writes its pose back to
// the transform after every physics step.
//
// Editor values and the forces added are applied at the next physics step, so a body added by code
// can be given its mass after AddComponent and still take an impulse at the right mass.

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"

namespace farm {

namespace detail {
struct PhysicsInternals;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
constexpr auto EnumNames(ForceMode) {
    return std::array{
        std::pair{ForceMode::Force, "Force"}, std::pair{ForceMode::Acceleration, "Acceleration"},
        std::pair{ForceMode::Impulse, "Impulse"}, std::pair{ForceMode::VelocityChange, "VelocityChange"}};
}

/// Kept for the renderer; the headless engine always shows the pose of the last physics step.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
constexpr auto EnumNames(RigidbodyInterpolation) {
    return std::array{std::pair{RigidbodyInterpolation::None, "None"},
                      std::pair{RigidbodyInterpolation::Interpolate, "Interpolate"},
                      std::pair{RigidbodyInterpolation::Extrapolate, "Extrapolate"}};
}

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
constexpr auto EnumNames(CollisionDetectionMode) {
    return std::array{std::pair{CollisionDetectionMode::Discrete, "Discrete"},
                      std::pair{CollisionDetectionMode::Continuous, "Continuous"},
                      std::pair{CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
                      std::pair{CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"}};
}

class Rigidbody final : public Component {
public:
    static constexpr std::string_view kTypeName = "Rigidbody";
    float mass = 1;  // kg
    float drag = 0;  // 1/s: the velocity loses drag x velocity per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    float sleepThreshold = 0.005f;  // kinetic energy per kg below which the body may sleep
    float maxAngularVelocity = 7;   // rad/s
    Vector3 centerOfMass{0, 0, 0};  // local; the object's origin unless set
    static void Describe(Fields<Rigidbody>& f) {
        f("mass", &Rigidbody::mass)("drag", &Rigidbody::drag)("angularDrag", &Rigidbody::angularDrag)(
            "useGravity", &Rigidbody::useGravity)("isKinematic", &Rigidbody::isKinematic)(
            "interpolation", &Rigidbody::interpolation)(
            "collisionDetectionMode", &Rigidbody::collisionDetectionMode)("sleepThreshold",
                                                                          &Rigidbody::sleepThreshold)(
            "maxAngularVelocity", &Rigidbody::maxAngularVelocity)("centerOfMass", &Rigidbody::centerOfMass);
    }

    /// The heaviest body scene data may give, in kg: a loaded lorry is 40 t; far past this the
    /// solver's impulses lose all precision.
    static constexpr float kHeaviestMass = 1e6f;
    /// A mass of 0 or less, or past kHeaviestMass, is refused with the scene.
    bool CheckSceneData(std::string& field, std::string& reason) const;

    /// m/s, world space; as of the last physics step unless set since.
    Vector3 velocity() const { return _velocity; }
    void SetVelocity(const Vector3& v);
    /// rad/s, world space.
    Vector3 angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& w);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPosition,
                            ForceMode mode = ForceMode::Force);

    /// Moves a kinematic body there during the next physics step, pushing what is in the way; a
    /// dynamic body is placed there.
    void MovePosition(const Vector3& worldPosition);
    void MoveRotation(const Quaternion& worldRotation);
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;
    /// Velocity of a world point fixed to the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    bool IsSleeping() const { return _sleeping; }
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsInternals;
    struct Pending {
        Vector3 force{0}, acceleration{0}, impulse{0}, velocityChange{0};
        Vector3 torque{0}, angularAcceleration{0}, angularImpulse{0}, angularVelocityChange{0};
        bool any = false;
    };
    void Accumulate(const Vector3& linear, const Vector3& angular, ForceMode mode);

    int _slot = -1;
    Vector3 _velocity{0, 0, 0};
    Vector3 _angularVelocity{0, 0, 0};
    bool _velocitySet = false;
    bool _angularVelocitySet = false;
    Pending _pending;
    Vector3 _movePosition{0, 0, 0};
    Quaternion _moveRotation{1, 0, 0, 0};
    bool _movePositionSet = false;
    bool _moveRotationSet = false;
    bool _sleeping = false;
    int _sleepRequest = 0;  // +1 wake, -1 sleep
};

}  // namespace farm
