#pragma once
// Shows or hides the on-screen steering wheel for the steering-wheel choice (bound to scene
// events and called by the driving controls).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace farm {

class HideSteeringWheel final : public Component {
public:
    static constexpr std::string_view kTypeName = "HideSteeringWheel";
    Ref<Image> steeringWheelImage;
    static void Describe(Fields<HideSteeringWheel>& f) {
        f("steeringWheelImage", &HideSteeringWheel::steeringWheelImage);
        f.Action("SetActive", &HideSteeringWheel::SetActive)
            .Action("SetInactive", &HideSteeringWheel::SetInactive);
    }
    void SetActive() { Show(true); }
    void SetInactive() { Show(false); }
    bool shown() const;

private:
    void Show(bool shown);
};

}  // namespace farm
