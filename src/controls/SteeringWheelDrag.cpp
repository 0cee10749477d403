/*
 * Turns a pointer's movement around the wheel's middle into a limited rotation and a virtual axis
 * value. Pointer down stores the pointer and its angle, each drag adds the change since the last
 * event, and Update winds the wheel back once it is let go. All of them, and disabling, change the
 * angle through Turn, which keeps the drawn wheel and the axis in step.
 */
#include "controls/SteeringWheelDrag.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace farm {

float SteeringWheelDrag::PointerAngle(Vector2 screen) const {
    const UiFrame frame = FrameOf(*sceneObject());
    const Vector2 middle = frame.ToScreen(frame.min + frame.size * 0.5f);
    const Vector2 d = screen - middle;
    return glm::degrees(std::atan2(d.y, d.x));
}

void SteeringWheelDrag::Turn(float angle) {
    angle = std::clamp(angle, -maxAngle, maxAngle);
    if (angle == _angle) return;
    _angle = angle;
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetRotation(_angle);
    // Angles grow counter-clockwise but the axis is positive to the right, hence the minus: with
    // maxAngle 135, an angle of -67.5 gives 0.5.
    Input::SetVirtualAxis(axis, maxAngle > 0 ? -_angle / maxAngle : 0);
}

void SteeringWheelDrag::OnPointerDown(const PointerEventData& data) {
    if (_held) return;  // one hand on the wheel
    _held = true;
    _pointer = data.pointerId;
    _pointerAngle = PointerAngle(data.position);
}

void SteeringWheelDrag::OnDrag(const PointerEventData& data) {
    if (!_held || data.pointerId != _pointer) return;
    const float now = PointerAngle(data.position);
    float change = now - _pointerAngle;
    // Across the back of the wheel atan2 jumps a whole turn.
    if (change > 180) change -= 360;
    // From 179 to -179 degrees the raw change is -358, which becomes the 2 degrees really moved.
    if (change < -180) change += 360;
    // Stored even when Turn stops at the limit, so the wheel answers as soon as the finger
    // reverses.
    _pointerAngle = now;
    Turn(_angle + change);
}

void SteeringWheelDrag::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId == _pointer) _held = false;
}

void SteeringWheelDrag::Update() {
    if (_held || _angle == 0) return;
    const float step = returnSpeed * Time::unscaledDeltaTime();
    // The last step lands on exactly 0 instead of swinging past it: with a step of 8 degrees, -20
    // goes to -12 and 5 goes to 0.
    Turn(std::abs(_angle) <= step ? 0 : _angle - std::copysign(step, _angle));
}

void SteeringWheelDrag::OnDisable() {
    _held = false;
    Turn(0);
}

}  // namespace farm
