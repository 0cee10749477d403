/*
 * Funnels every value change through Set, which relies on the derived control to clamp and to move
 * its rectangles. Presses and drags reach it through FollowPointer.
 */
#include "platform/ui/TrackControl.h"

#include "platform/core/SceneObject.h"

namespace farm {

void TrackControl::Set(float v, bool notify) {
    v = Clamped(v);
    const bool changed = v != _value;
    _value = v;
    // Runs even for an unchanged value, and before the event, so handlers find the rectangles
    // already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void TrackControl::SetValue(float value) {
    Set(value, true);
}

void TrackControl::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    // Clamps and shows the stored value, which may not have passed through Set, without raising
    // the event.
    Set(_value, false);
}

std::optional<float> TrackControl::PlaceOver(const SceneObject& area, Vector2 screen) const {
    const UiFrame f = FrameOf(area);
    const int axis = Axis();
    if (f.size[axis] <= 0) return std::nullopt;
    return (f.ToLocal(screen)[axis] - f.min[axis]) / f.size[axis];
}

void TrackControl::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data.position);
}

void TrackControl::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace farm
