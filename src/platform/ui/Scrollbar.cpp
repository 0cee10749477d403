/*
 * Turns a value of 0..1 into the handle's anchors and a pointer position back into a value; both
 * directions leave room for the handle's own length.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace farm {

float Scrollbar::Clamped(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    // Steps include both ends: with 5 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return v;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    const float share = std::clamp(size, 0.0f, 1.0f);
    const float place = IsReversed(direction) ? 1 - _value : _value;
    // The handle travels only the track it does not cover: share 0.2 at place 0.5 spans 0.4 to
    // 0.6.
    handle->anchorMin[axis] = place * (1 - share);
    handle->anchorMax[axis] = place * (1 - share) + share;
}

void Scrollbar::FollowPointer(Vector2 screen) {
    const SceneObject* track = sceneObject();
    if (RectTransform* handle = handleRect.Get(); handle && handle->sceneObject()->parent())
        track = handle->sceneObject()->parent();
    const float share = std::clamp(size, 0.0f, 1.0f);
    const std::optional<float> n = PlaceOver(*track, screen);
    // A handle filling the track has nowhere to go, and the division below would be by zero.
    if (!n || share >= 1) return;
    // The handle's centre follows the pointer.
    const float v = std::clamp((*n - share / 2) / (1 - share), 0.0f, 1.0f);
    SetValue(IsReversed(direction) ? 1 - v : v);
}

}  // namespace farm
