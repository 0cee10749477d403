/*
 * Holds the state the game's parts share and raises events when it changes. Vehicle, slot and
 * controller references are Refs, looked up again on each request, and OnSceneUnloading forgets
 * them with the scene. A level runs from StartLevel to the first WinLevel or LoseLevel, which
 * fixes the outcome until the scene unloads.
 */
#include "session/Session.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/HudSlot.h"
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

// Looked up on each call; null without player data or while no record type is set.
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
    // Set before the event, so a listener that calls WinLevel or LoseLevel gets false. The unlock
    // also comes first: winning 5 with highest 5 makes it 6, replaying 3 changes nothing, and 30
    // is the last level.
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
    // Set even when already paused, in case other code has changed the scale; only the event is
    // held back.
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

// The controls are a plain pointer, so game() returns them only while the owner's Ref still
// resolves. Both must be set together.
void Session::OfferGame(Component& owner, GameControls& controls) {
    _gameOwner = &owner;
    _game = &controls;
}

void Session::OfferHudSlot(HudSlot& slot) {
    // Creates an empty entry for a new name. An entry whose slot is gone is also empty and is
    // simply replaced.
    Ref<HudSlot>& held = _hudSlots[slot.slot];
    if (HudSlot* other = held.Get(); other && other != &slot) {
        Log::Error("Two HUD slots are named '" + slot.slot + "' ('" + other->sceneObject()->name() +
                   "' and '" + slot.sceneObject()->name() + "'); the first is kept");
        return;
    }
    held = &slot;
}

HudSlot* Session::hudSlot(std::string_view name) const {
    auto it = _hudSlots.find(name);
    return it == _hudSlots.end() ? nullptr : it->second.Get();
}

SceneObject* Session::hudWidget(std::string_view slot, std::string_view name) const {
    HudSlot* offered = hudSlot(slot);
    SceneObject* widget = offered ? offered->Widget(name) : nullptr;
    // A scene without a HUD (a test's bare scene) has no slots to be wrong about.
    if (!widget && !_hudSlots.empty())
        Log::Error("The HUD has no '" + std::string(name) + "' in its slot '" + std::string(slot) + "'" +
                   (offered ? "" : " (no such slot)"));
    return widget;
}

void Session::OnSceneUnloading(Scene&) {
    SetDriven(nullptr);
    _recordType.reset();
    _controllers.clear();
    _hudSlots.clear();
    _gameOwner = nullptr;
    _game = nullptr;
    _level.reset();
    inDirt = false;
    // Left at Won or Lost, it would make the next level's WinLevel and LoseLevel return false.
    _outcome = LevelOutcome::Running;
    _paused = false;
}

}  // namespace farm
