/*
 * Keeps a slider's value within its bounds and its fill and handle in step with it. Presses and
 * drags go from FollowPointer through SetNormalizedValue and SetValue to Set, which clamps and
 * stores the value, moves the anchors and then notifies listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace farm {

float Slider::Clamped(float v) const {
    // The bounds may be given in either order, but std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    const bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero.
    if (maxValue == minValue) return 0;
    // Reversed bounds work too, as both signs flip: from 10 to 0, the value 7.5 gives -2.5 / -10 =
    // 0.25.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Applies the bounds to a value that scene data wrote directly, without raising an event.
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = IsVertical(direction) ? 1 : 0;
    const bool reversed = IsReversed(direction);
    if (RectTransform* fill = fillRect.Get()) {
        // The fill grows from the starting edge: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        fill->anchorMin[axis] = reversed ? 1 - n : 0;
        fill->anchorMax[axis] = reversed ? 1 : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Equal anchors pin the handle to a point, so its length along the axis stays its
        // sizeDelta.
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - n : n;
    }
}

void Slider::FollowPointer(Vector2 screen) {
    // The area the fill or handle moves in, else the slider itself.
    const SceneObject* area = sceneObject();
    // The anchors are fractions of the parent's rectangle, so the pointer is measured in that same
    // rectangle; the fill's parent goes before the handle's.
    if (RectTransform* fill = fillRect.Get(); fill && fill->sceneObject()->parent())
        area = fill->sceneObject()->parent();
    else if (RectTransform* handle = handleRect.Get(); handle && handle->sceneObject()->parent())
        area = handle->sceneObject()->parent();
    const UiFrame f = FrameOf(*area);
    const int axis = IsVertical(direction) ? 1 : 0;
    if (f.size[axis] <= 0) return;
    float n = (f.ToLocal(screen)[axis] - f.min[axis]) / f.size[axis];
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(IsReversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace farm
