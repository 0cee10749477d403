#pragma once
// The on-screen steering wheel: a finger turning it about its middle turns it up to `maxAngle`
// either way and steers as far (the "Horizontal" axis, right when turned clockwise); let go, it
// turns back to the middle at `returnSpeed`, as a real one does.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

class SteeringWheelDrag final : public Component,
                                public PointerDownHandler,
                                public DragHandler,
                                public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "SteeringWheelDrag";
    float maxAngle = 135;     // degrees either way
    float returnSpeed = 400;  // degrees a second, once let go
    std::string axis = "Horizontal";
    static void Describe(Fields<SteeringWheelDrag>& f) {
        f("maxAngle", &SteeringWheelDrag::maxAngle)("returnSpeed", &SteeringWheelDrag::returnSpeed)(
            "axis", &SteeringWheelDrag::axis);
    }
    /// Degrees turned, counter-clockwise positive.
    float angle() const { return _angle; }

    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    float PointerAngle(Vector2 screen) const;
    void Turn(float angle);

    float _angle = 0;
    float _pointerAngle = 0;
    int _pointer = 0;
    bool _held = false;
};

}  // namespace farm
