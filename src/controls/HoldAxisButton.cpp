/*
 * Counts the pointers on the button, so the axis is written at the first press and zeroed only
 * when the last one lifts.
 */
#include "controls/HoldAxisButton.h"

#include "platform/input/Input.h"

namespace farm {

void HoldAxisButton::OnPointerDown(const PointerEventData&) {
    if (_pointers++ == 0) Input::SetVirtualAxis(axis, value);
}

void HoldAxisButton::OnPointerUp(const PointerEventData&) {
    // The count check ignores a release that arrives after OnDisable has cleared it.
    if (_pointers > 0 && --_pointers == 0) Input::SetVirtualAxis(axis, 0);
}

void HoldAxisButton::OnDisable() {
    if (_pointers > 0) Input::SetVirtualAxis(axis, 0);
    _pointers = 0;
}

}  // namespace farm
