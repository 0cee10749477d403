/*
 * Keeps one light state and writes it to the lamps through Apply. Two paths change it: ChangeLight
 * steps through the cycle, and FollowTheHour reacts to a new day phase or a change of vehicle.
 * _switchedByDusk tells them apart, so that only lights the dusk switched on are put out
 * automatically.
 */
#include "game/HeadLights.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "session/CarView.h"
#include "session/Session.h"
#include "world/DayNightController.h"
#include "world/LitAtNight.h"

namespace farm {

LightStates HeadLights::ChangeLight() {
    _switchedByDusk = false;
    switch (lightState) {
        case LightStates::FAR:
            lightState = LightStates::OFF;
            break;
        case LightStates::OFF:
            lightState = LightStates::NEAR;
            break;
        case LightStates::NEAR:
            lightState = LightStates::FAR;
            break;
    }
    Apply();
    return lightState;
}

void HeadLights::OnEnable() {
    // Starting from FAR makes ChangeLight step to OFF, which also clears the dusk flag and
    // disables the lamps.
    lightState = LightStates::FAR;
    ChangeLight();
}

void HeadLights::Start() {
    if (DayNightController* cycle = DayNightController::Current())
        untilDestroyed += cycle->DayPhaseChanged.Add(this, &HeadLights::FollowTheHour);
    if (Session* session = Session::Current())
        untilDestroyed += session->VehicleChanged.Add(this, &HeadLights::FollowTheHour);
    // Without this call, a vehicle that starts in the dark would wait for the next event.
    FollowTheHour();
}

// True if the session's car is this object or one of its ancestors; false without a car.
bool HeadLights::Driven() const {
    const Session* session = Session::Current();
    const CarView* car = session ? session->car() : nullptr;
    for (const Transform* t = transform(); car && t; t = t->parent())
        if (t == car->transform()) return true;
    return false;
}

void HeadLights::FollowTheHour() {
    const DayNightController* cycle = DayNightController::Current();
    if (!cycle) return;
    const bool wanted = LitAtNight::IsDark(cycle->currentPhase) && Driven();
    if (wanted && lightState == LightStates::OFF) {
        lightState = LightStates::NEAR;
        _switchedByDusk = true;
        Apply();
    } else if (!wanted && _switchedByDusk) {
        lightState = LightStates::OFF;
        _switchedByDusk = false;
        Apply();
    }
}

void HeadLights::Apply() {
    for (const Ref<Light>& ref : lights) {
        Light* light = ref.Get();
        if (!light) continue;
        if (lightState == LightStates::OFF) {
            light->SetEnabled(false);
            continue;
        }
        light->SetEnabled(true);
        light->range = lightState == LightStates::NEAR ? 30.0f : 50.0f;
        light->intensity = lightState == LightStates::NEAR ? 3.0f : 8.0f;
    }
}

}  // namespace farm
