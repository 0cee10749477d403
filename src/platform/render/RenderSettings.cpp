/*
 * Routes reads and writes of the scene's look through Mutable(), which picks the running engine's
 * registry or, without one, a process-wide fallback. The component copies its fields there once,
 * on Awake.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderRegistry.h"

namespace farm {

// The choice is made on every call, so don't keep the reference across an engine's start or end.
RenderSettingsData& RenderSettings::Mutable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) return registry->settings;
    // Without an engine (tools): one set of values for the process.
    static RenderSettingsData detached;
    return detached;
}

const RenderSettingsData& RenderSettings::data() {
    return Mutable();
}
void RenderSettings::Set(const RenderSettingsData& values) {
    Mutable() = values;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Mutable().skybox = std::move(material);
}
void RenderSettings::SetAmbientLight(const Color& c) {
    Mutable().ambientLight = c;
}
void RenderSettings::SetFog(bool on) {
    Mutable().fog = on;
}
void RenderSettings::SetFogColor(const Color& c) {
    Mutable().fogColor = c;
}
void RenderSettings::SetFogDensity(float density) {
    Mutable().fogDensity = density;
}

void RenderSettingsComponent::Awake() {
    // Values are matched by position, so their order must follow the members of
    // RenderSettingsData.
    RenderSettings::Set({skybox, ambientLight, ambientIntensity, fog, fogColor, fogMode, fogDensity,
                         fogStartDistance, fogEndDistance});
}

}  // namespace farm
