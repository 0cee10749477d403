/*
 * Start fetches the camera, and a routine then polls the day-night phase and has Apply set layer
 * distances and far plane together. A change of phase can therefore show up to one wait late.
 */
#include "world/CullDistances.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm {

void CullDistances::Start() {
    _camera = GetComponent<Camera>();
    if (!_camera) {
        Log::Warning("CullDistances on '" + sceneObject()->name() + "' has no Camera");
        return;
    }
    _camera->SetLayerCullDistances(distances);
    StartRoutine(FollowTheDay(), "FollowTheDay");
}

void CullDistances::Apply(bool night) {
    Camera* camera = _camera.Get();
    if (!camera) return;
    camera->SetLayerCullDistances(night ? nightDistances : distances);
    camera->farClipPlane = night ? nightFarClipPlane : farClipPlane;
}

Routine CullDistances::FollowTheDay() {
    for (;;) {
        const DayNightController* cycle = dnc.Get();
        Apply(cycle && cycle->currentPhase == DayPhase::Night);
        // Zero or less falls back to 5 seconds, so the setting cannot ask for an empty wait.
        co_await Wait::Seconds(checkSeconds > 0 ? checkSeconds : 5);
    }
}

}  // namespace farm
