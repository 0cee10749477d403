#pragma once
// A vehicle's headlights, switched OFF -> NEAR -> FAR by the headlight button. The driven
// vehicle's come on by themselves at dusk (dipped) and go off again at dawn, unless the player
// switched them meanwhile.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"

namespace farm {

enum class LightStates { OFF = 0, NEAR = 1, FAR = 2 };
constexpr auto EnumNames(LightStates) {
    return std::array{std::pair{LightStates::OFF, "OFF"}, std::pair{LightStates::NEAR, "NEAR"},
                      std::pair{LightStates::FAR, "FAR"}};
}

class HeadLights : public Component {
public:
    static constexpr std::string_view kTypeName = "HeadLights";
    std::vector<Ref<Light>> lights;
    LightStates lightState = LightStates::OFF;
    static void Describe(Fields<HeadLights>& f) {
        f("lights", &HeadLights::lights)("lightState", &HeadLights::lightState);
    }

    /// FAR -> OFF, OFF -> NEAR, NEAR -> FAR; returns the new state.
    LightStates ChangeLight();
    /// Every enabling starts with the lights off.
    void OnEnable() override;
    void Start() override;
    /// Switched on by the dusk, not by the player.
    bool switchedByDusk() const { return _switchedByDusk; }

private:
    void Apply();
    void FollowTheHour();
    bool Driven() const;

    bool _switchedByDusk = false;
};

}  // namespace farm
