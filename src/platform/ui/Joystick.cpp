/*
 * Start or Restart records the centre, each drag places the stick relative to it and writes the
 * axes, and release or disabling zeroes them.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace farm {

void Joystick::Restart() {
    if (RectTransform* r = GetComponent<RectTransform>()) _center = r->screenPosition();
}

void Joystick::Start() {
    Restart();
}

void Joystick::Write(Vector2 axes) {
    _axes = axes;
    if (axesToUse != JoystickAxes::OnlyVertical) Input::SetVirtualAxis(horizontalAxisName, axes.x);
    if (axesToUse != JoystickAxes::OnlyHorizontal) Input::SetVirtualAxis(verticalAxisName, axes.y);
}

// Empty but needed: as a down handler the stick becomes the pressed object, which is what brings
// it OnPointerUp.
void Joystick::OnPointerDown(const PointerEventData&) {}

void Joystick::OnDrag(const PointerEventData& data) {
    // At least 1, so the division below can't be by zero and the clamp bounds stay in order.
    const float range = std::max(movementRange, 1.0f);
    Vector2 offset = data.position - _center;
    // With a range of 100, a pointer 150 pixels right is held at 100 and gives 1. The axes are
    // clamped separately, so a diagonal can reach (1, 1).
    offset.x = axesToUse == JoystickAxes::OnlyVertical ? 0 : std::clamp(offset.x, -range, range);
    offset.y = axesToUse == JoystickAxes::OnlyHorizontal ? 0 : std::clamp(offset.y, -range, range);
    if (RectTransform* r = GetComponent<RectTransform>()) r->SetScreenPosition(_center + offset);
    Write(offset / range);
}

void Joystick::OnPointerUp(const PointerEventData&) {
    if (RectTransform* r = GetComponent<RectTransform>()) r->SetScreenPosition(_center);
    Write({0, 0});
}

void Joystick::OnDisable() {
    // A stick at rest writes nothing, leaving values that others set on the same axes alone.
    if (_axes != Vector2(0, 0)) Write({0, 0});
}

}  // namespace farm
