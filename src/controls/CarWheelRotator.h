#pragma once
// Turns the wheel models of something towed (a trailer, the feed mixer) as its wheel colliders
// roll, which the vehicle controller does only for the vehicles it drives.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"

namespace farm {

class VehicleController;

class CarWheelRotator final : public Component {
public:
    static constexpr std::string_view kTypeName = "CarWheelRotator";
    std::vector<Ref<Transform>> WheelsWithoutSteer;
    std::vector<Ref<WheelCollider>> wheelColliders;  // index-aligned with WheelsWithoutSteer
    float maxTorque = 60;                            // not read
    float maxSteeringAngle = 30;                     // not read
    static void Describe(Fields<CarWheelRotator>& f) {
        f("WheelsWithoutSteer", &CarWheelRotator::WheelsWithoutSteer)("wheelColliders",
                                                                      &CarWheelRotator::wheelColliders);
        f("maxTorque", &CarWheelRotator::maxTorque)("maxSteeringAngle", &CarWheelRotator::maxSteeringAngle);
    }
    bool CheckSceneData(std::string& field, std::string& reason) const;

    void Start() override;
    void Update() override;

private:
    /// Each wheel model with its collider, in order; weak both ways, as a wheel may be destroyed.
    std::vector<std::pair<Ref<Transform>, Ref<WheelCollider>>> _wheels;
    Ref<VehicleController> _playerController;  // taken, not read
};

}  // namespace farm
