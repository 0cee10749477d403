#pragma once
// What a scrollbar and a slider share: a value the player drags along a track, in a direction,
// shown by moving rectangles. Setting the value clamps it (each control has its own range and
// snapping) and raises onValueChanged only when it changes; a press or a drag on the control
// moves the value to the pointer.

#include <optional>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDirection.h"
#include "platform/ui/UiEvent.h"

namespace farm {

class TrackControl : public Selectable, public DragHandler {
public:
    UiDirection direction = UiDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    /// Scene calls get the argument written in the scene; code's handlers get the new value.
    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    virtual float Clamped(float v) const = 0;
    virtual void UpdateVisuals() = 0;
    virtual void FollowPointer(Vector2 screen) = 0;
    /// 0 along x, 1 along y.
    int Axis() const { return IsVertical(direction) ? 1 : 0; }
    /// Where the pointer stands along the axis over `area`, 0..1 from its start (unclamped), or
    /// nullopt when the area has no length.
    std::optional<float> PlaceOver(const SceneObject& area, Vector2 screen) const;

    float _value = 0;

private:
    void Set(float v, bool notify);
};

}  // namespace farm
