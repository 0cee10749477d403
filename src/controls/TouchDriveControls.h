#pragma once
// The driving controls on the screen for the steering choice of the menu: pedals always; with
// "Buttons" the left and right arrows, with "Steering wheel" the wheel to turn, with "Tilt" the
// device's tilt, or the arrows (told once) where no tilt sensor has reported. The keyboard's
// choice (none made) shows none of them.

#include <string_view>

#include "controls/HideSteeringWheel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class TouchDriveControls final : public Component {
public:
    static constexpr std::string_view kTypeName = "TouchDriveControls";
    Ref<SceneObject> pedals;
    Ref<SceneObject> arrows;
    Ref<HideSteeringWheel> steeringWheel;
    static constexpr std::string_view kNoTiltSensor = "No tilt sensor here: steer with the arrows";
    static void Describe(Fields<TouchDriveControls>& f) {
        f("pedals", &TouchDriveControls::pedals)("arrows", &TouchDriveControls::arrows)(
            "steeringWheel", &TouchDriveControls::steeringWheel);
    }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int steeringType, bool tiltSensor);
    int _shownType = -1;
    bool _shownSensor = false;
};

}  // namespace farm
