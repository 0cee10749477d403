/*
 * Reads the phase once at start and then on each phase-change event, so nothing is polled per
 * frame; with no cycle running at start, the lights and glows are switched off and no subscription
 * is made.
 */
#include "world/LitAtNight.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "world/DayNightController.h"

namespace farm {

void LitAtNight::Start() {
    DayNightController* cycle = DayNightController::Current();
    if (!cycle) {
        Show(false);
        return;
    }
    untilDestroyed += cycle->DayPhaseChanged.Add(this, &LitAtNight::Follow);
    // The event tells only of later changes, so the phase already running is applied here.
    Follow();
}

void LitAtNight::Follow() {
    if (const DayNightController* cycle = DayNightController::Current()) Show(IsDark(cycle->currentPhase));
}

void LitAtNight::Show(bool lit) {
    _lit = lit;
    for (Light* light : sceneObject()->GetComponentsInChildren<Light>(true)) light->SetEnabled(lit);
    for (const Ref<SceneObject>& glow : glows)
        if (SceneObject* o = glow.Get()) o->SetActive(lit);
}

}  // namespace farm
