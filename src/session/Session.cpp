#include "session/Session.h"

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "state/PlayerData.h"

namespace farm {

Session* Session::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<Session>() : nullptr;
}

CarView* Session::car() const {
    return _car.Get();
}

Transform* Session::vehicleTransform() const {
    return _transform.Get();
}

VehicleController* Session::vehicleController() const {
    return _controller.Get();
}

PlayerCar* Session::record() const {
    PlayerData* pd = PlayerData::instance;
    return pd && _recordType ? pd->GetCarOfType(*_recordType) : nullptr;
}

void Session::SetDriven(CarView* car) {
    _car = car;
    _transform = car ? car->transform() : nullptr;
    _controller = car ? car->GetComponent<VehicleController>() : nullptr;
}

void Session::OnSceneUnloading(Scene&) {
    SetDriven(nullptr);
    _recordType.reset();
    _controllers.clear();
}

}  // namespace farm
