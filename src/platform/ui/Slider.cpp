/*
 * Maps a value in a configurable range to a 0..1 fraction and back. The fraction places the fill
 * and handle, and a pointer's place on the track returns through SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace farm {

float Slider::Clamped(float v) const {
    // The range may run backwards, but std::clamp requires its low bound not to exceed the high
    // one.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds for a backward range: from 10 to 0, the value 7.5 gives 0.25.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = Axis();
    const bool reversed = IsReversed(direction);
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed, the fill grows from the far end: 0.25 spans 0.75 to 1.
        fill->anchorMin[axis] = reversed ? 1 - n : 0;
        fill->anchorMax[axis] = reversed ? 1 : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Equal anchors pin the handle to a point, so its length stays its sizeDelta.
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - n : n;
    }
}

void Slider::FollowPointer(Vector2 screen) {
    // The area the fill or handle moves in, else the slider itself.
    const SceneObject* area = sceneObject();
    if (RectTransform* fill = fillRect.Get(); fill && fill->sceneObject()->parent())
        area = fill->sceneObject()->parent();
    else if (RectTransform* handle = handleRect.Get(); handle && handle->sceneObject()->parent())
        area = handle->sceneObject()->parent();
    const std::optional<float> n = PlaceOver(*area, screen);
    if (!n) return;
    const float placed = std::clamp(*n, 0.0f, 1.0f);
    SetNormalizedValue(IsReversed(direction) ? 1 - placed : placed);
}

}  // namespace farm
