#pragma once
// The horn: sounds while the button is held (or its key, the action of the KeyShortcut on the same
// object, while a pointer could press the button), restarting the clip when it ends; stops at once when let
// go.

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

class HornButton final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "HornButton";
    Ref<AudioSource> hornSound;
    Ref<Button> hornBtn;  // not read
    bool playSound = false;
    static void Describe(Fields<HornButton>& f) {
        f("hornSound", &HornButton::hornSound)("hornBtn", &HornButton::hornBtn);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    bool KeyHeld() const;
    Ref<KeyShortcut> _key;
};

}  // namespace farm
