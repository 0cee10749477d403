#pragma once
// The walking screen's canvas switch: enabled, it shows the walker's canvas; disabled, it hides
// it and the joystick and look-area images.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace farm {

class FirstPersonControllerGUI final : public Component {
public:
    static constexpr std::string_view kTypeName = "FirstPersonControllerGUI";
    Ref<Image> joystick, lookImage;
    Ref<SceneObject> playerCanvas;  // may be empty
    static void Describe(Fields<FirstPersonControllerGUI>& f) {
        f("joystick", &FirstPersonControllerGUI::joystick)("lookImage", &FirstPersonControllerGUI::lookImage)(
            "playerCanvas", &FirstPersonControllerGUI::playerCanvas);
    }
    void OnEnable() override {
        if (SceneObject* canvas = playerCanvas.Get()) canvas->SetActive(true);
    }
    void OnDisable() override {
        if (SceneObject* canvas = playerCanvas.Get()) canvas->SetActive(false);
        for (const Ref<Image>& image : {joystick, lookImage})
            if (Image* i = image.Get()) i->SetEnabled(false);
    }
};

}  // namespace farm
