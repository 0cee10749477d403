/*
 * Steps a vehicle's lights through their states and applies each state to every light in the list.
 */
#include "game/HeadLights.h"

namespace farm {

LightStates HeadLights::ChangeLight() {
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

// Starting from FAR makes the one step land on OFF, and ChangeLight applies it to the lights.
void HeadLights::OnEnable() {
    lightState = LightStates::FAR;
    ChangeLight();
}

void HeadLights::Apply() {
    for (const Ref<Light>& ref : lights) {
        Light* light = ref.Get();
        if (!light) continue;
        // Range and intensity are left alone here, since the next switch to NEAR or FAR sets both.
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
