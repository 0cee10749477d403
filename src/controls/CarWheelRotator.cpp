/*
 * Start pairs each wheel model with the collider at the same index, and Update turns the model by
 * that collider's rolling speed. The pairs are built once, so later changes to the two public
 * lists have no effect.
 */
#include "controls/CarWheelRotator.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "session/Session.h"

namespace farm {

bool CarWheelRotator::CheckSceneData(std::string& field, std::string& reason) const {
    field = "wheelColliders";
    if (wheelColliders.size() != WheelsWithoutSteer.size()) {
        reason = "wants one wheel collider for each of the " + std::to_string(WheelsWithoutSteer.size()) +
                 " wheels, got " + std::to_string(wheelColliders.size());
        return false;
    }
    // Compares each pair of entries once. A wheel listed twice would be turned twice in every
    // Update; empty entries may repeat.
    for (size_t i = 0; i < WheelsWithoutSteer.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (WheelsWithoutSteer[i] == WheelsWithoutSteer[j] && WheelsWithoutSteer[i]) {
                field = "WheelsWithoutSteer";
                reason =
                    "names one wheel twice (entries " + std::to_string(j) + " and " + std::to_string(i) + ")";
                return false;
            }
    return true;
}

void CarWheelRotator::Start() {
    // Stops at the shorter list and skips empty wheels, so `_wheels` may hold fewer entries than
    // the scene lists.
    for (size_t i = 0; i < WheelsWithoutSteer.size() && i < wheelColliders.size(); ++i) {
        Transform* wheel = WheelsWithoutSteer[i].Get();
        if (!wheel) continue;
        _wheels.emplace_back(WheelsWithoutSteer[i], wheelColliders[i]);
        if (WheelCollider* collider = wheelColliders[i].Get()) Log::Debug(collider->name());
    }
    if (Session* session = Session::Current()) _playerController = session->vehicleController();
}

void CarWheelRotator::Update() {
    const float dt = Time::deltaTime();
    for (const auto& [wheel, collider] : _wheels) {
        Transform* model = wheel.Get();
        const WheelCollider* c = collider.Get();
        // Revolutions a minute to degrees this frame: 60 rpm over 0.02 s is 7.2 degrees about the
        // model's x axis.
        if (model && c) model->Rotate({c->rpm() / 60.0f * 360.0f * dt, 0, 0});
    }
}

}  // namespace farm
