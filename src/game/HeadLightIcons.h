#pragma once
// The HUD's lamp: greyed, dipped or full as the driven vehicle's headlights are, whoever switched
// them (the button or the dusk).

#include <string_view>

#include "game/HeadLights.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class CarView;
class SceneObject;

class HeadLightIcons : public Component {
public:
    static constexpr std::string_view kTypeName = "HeadLightIcons";
    Ref<SceneObject> off, dipped, full;
    static void Describe(Fields<HeadLightIcons>& f) {
        f("off", &HeadLightIcons::off)("dipped", &HeadLightIcons::dipped)("full", &HeadLightIcons::full);
    }

    void LateUpdate() override;

private:
    Ref<CarView> _car;
    Ref<HeadLights> _lights;
    int _shown = -1;
};

}  // namespace farm
