#include "session/Session.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/Levels.h"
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

void Session::StartLevel(int level) {
    _level = level;
    LevelStarted.Invoke(level);
}

bool Session::WinLevel() {
    if (_outcome != LevelOutcome::Running) return false;
    _outcome = LevelOutcome::Won;
    if (PlayerData::missionLevel == PlayerData::highestLevel && PlayerData::missionLevel < kLevelCount)
        ++PlayerData::highestLevel;
    LevelWon.Invoke();
    return true;
}

bool Session::LoseLevel(std::string_view reason) {
    if (_outcome != LevelOutcome::Running) return false;
    _outcome = LevelOutcome::Lost;
    LevelLost.Invoke(reason);
    return true;
}

void Session::Pause() {
    Time::SetTimeScale(0);
    if (_paused) return;
    _paused = true;
    Paused.Invoke();
}

void Session::Resume() {
    Time::SetTimeScale(1);
    if (!_paused) return;
    _paused = false;
    Resumed.Invoke();
}

void Session::OnSceneUnloading(Scene&) {
    SetDriven(nullptr);
    _recordType.reset();
    _controllers.clear();
    _level.reset();
    _outcome = LevelOutcome::Running;
    _paused = false;
}

}  // namespace farm
