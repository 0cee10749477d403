/*
 * Holds a light's settings as plain public fields that can be changed at any time, and names them
 * in Describe by their text keys. Enabling and disabling the component drives its registration,
 * which is tracked apart from the settings.
 */
#pragma once
// A light source. Switching it off is disabling the component (the day-night cycle and the
// headlights do that).

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace farm {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
// The argument only selects the overload by enum type; its value is not used.
constexpr auto EnumNames(LightType) {
    return std::array{std::pair{LightType::Spot, "Spot"}, std::pair{LightType::Directional, "Directional"},
                      std::pair{LightType::Point, "Point"}};
}

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
constexpr auto EnumNames(LightShadows) {
    return std::array{std::pair{LightShadows::None, "None"}, std::pair{LightShadows::Hard, "Hard"},
                      std::pair{LightShadows::Soft, "Soft"}};
}

class Light final : public Component {
public:
    static constexpr std::string_view kTypeName = "Light";
    ~Light() override;

    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // point and spot, world units
    float spotAngle = 30;  // full cone angle in degrees
    LightShadows shadows = LightShadows::None;
    uint32_t cullingMask = 0xFFFFFFFFu;

    void OnEnable() override;
    void OnDisable() override;

    // Each key is paired with a member pointer. _registered is left out because it is runtime
    // state, not a setting.
    static void Describe(Fields<Light>& f) {
        f("type", &Light::type)("color", &Light::color)("intensity", &Light::intensity)("range",
                                                                                        &Light::range);
        f("spotAngle", &Light::spotAngle)("shadows", &Light::shadows)("cullingMask", &Light::cullingMask);
    }

private:
    // Set only when OnEnable found a registry, so it can stay false on an enabled light.
    bool _registered = false;
};

}  // namespace farm
