#pragma once
// An on-screen stick: dragging it moves it up to movementRange pixels from its centre and writes
// the offset over the range (-1..1) into virtual input axes; releasing re-centres it.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

enum class JoystickAxes { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
constexpr auto EnumNames(JoystickAxes) {
    return std::array{std::pair{JoystickAxes::Both, "Both"},
                      std::pair{JoystickAxes::OnlyHorizontal, "OnlyHorizontal"},
                      std::pair{JoystickAxes::OnlyVertical, "OnlyVertical"}};
}

class Joystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "Joystick";

    /// Pixels.
    float movementRange = 100;
    JoystickAxes axesToUse = JoystickAxes::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    static void Describe(Fields<Joystick>& f) {
        f("movementRange", &Joystick::movementRange)("axesToUse", &Joystick::axesToUse);
        f("horizontalAxisName", &Joystick::horizontalAxisName)("verticalAxisName",
                                                               &Joystick::verticalAxisName);
    }

    /// Takes the stick's present screen position as its centre (after moving it to a touch).
    void Restart();
    /// The stick's offset over the range, each axis -1..1.
    Vector2 axes() const { return _axes; }

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    void Write(Vector2 axes);
    Vector2 _center{0, 0};
    Vector2 _axes{0, 0};
};

}  // namespace farm
