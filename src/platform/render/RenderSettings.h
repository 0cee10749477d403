#pragma once
// Scene-wide look: skybox, ambient light and fog. Game code reads and changes it through the
// static RenderSettings (the day-night cycle does every frame); a scene sets its starting values
// with a "RenderSettings" component. A scene load goes back to the defaults.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"

namespace farm {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
constexpr auto EnumNames(FogMode) {
    return std::array{std::pair{FogMode::Linear, "Linear"}, std::pair{FogMode::Exponential, "Exponential"},
                      std::pair{FogMode::ExponentialSquared, "ExponentialSquared"}};
}

struct RenderSettingsData {
    std::shared_ptr<Material> skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
};

class RenderSettings {
public:
    static const RenderSettingsData& data();
    static void Set(const RenderSettingsData& values);

    static std::shared_ptr<Material> skybox() { return data().skybox; }
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color ambientLight() { return data().ambientLight; }
    static void SetAmbientLight(const Color& c);
    static bool fog() { return data().fog; }
    static void SetFog(bool on);
    static Color fogColor() { return data().fogColor; }
    static void SetFogColor(const Color& c);
    static float fogDensity() { return data().fogDensity; }
    static void SetFogDensity(float density);

private:
    static RenderSettingsData& Mutable();
};

/// Scene data: {"type": "RenderSettings", "skybox": "Sunny2 Skybox", "ambientLight": [..], "fog": true}.
/// Applies its values when it wakes, before any component's first frame.
class RenderSettingsComponent final : public Component {
public:
    static constexpr std::string_view kTypeName = "RenderSettings";

    std::shared_ptr<Material> skybox;
    Color ambientLight = RenderSettingsData{}.ambientLight;
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor = RenderSettingsData{}.fogColor;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    static void Describe(Fields<RenderSettingsComponent>& f) {
        using C = RenderSettingsComponent;
        f("skybox", &C::skybox)("ambientLight", &C::ambientLight)("ambientIntensity", &C::ambientIntensity);
        f("fog", &C::fog)("fogColor", &C::fogColor)("fogMode", &C::fogMode)("fogDensity", &C::fogDensity);
        f("fogStartDistance", &C::fogStartDistance)("fogEndDistance", &C::fogEndDistance);
    }

    void Awake() override;
};

}  // namespace farm
