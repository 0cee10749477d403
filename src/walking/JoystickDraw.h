#pragma once
// The floating joystick of the walking screen: a drag on its touch area, while the player is on
// foot, brings the stick (its child) under the finger, centred there, and shows it; the drag
// then works the stick, and letting go re-centres it and hides it. In a vehicle nothing shows.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

class JoystickDraw final : public Component,
                           public PointerDownHandler,
                           public DragHandler,
                           public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "JoystickDraw";
    static void Describe(Fields<JoystickDraw>&) {}
    bool shown() const;

    void Start() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    void Show(bool shown);
    Ref<Joystick> _joystick;
    Ref<Image> _stick, _back;
    bool _dragging = false;
};

}  // namespace farm
