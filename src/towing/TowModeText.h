#pragma once
// Says on the HUD whether the truck's tow mode is on: a car stays on the fork only while it is.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class TowModeText : public Component {
public:
    static constexpr std::string_view kTypeName = "TowModeText";
    static constexpr const char* kOn = "Tow mode: ON";
    static constexpr const char* kOff = "Tow mode: OFF";
    Ref<SceneObject> vehicle;
    static void Describe(Fields<TowModeText>& f) { f("vehicle", &TowModeText::vehicle); }
    void Update() override;
};

}  // namespace farm
