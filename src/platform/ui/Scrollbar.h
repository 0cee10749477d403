#pragma once
// A handle of a given size that slides along a track; value 0..1 is the handle's place. With
// numberOfSteps above 1 the value snaps (2 steps: a two-position lever).

#include <string_view>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDirection.h"
#include "platform/ui/UiEvent.h"

namespace farm {

class Scrollbar : public Selectable, public DragHandler {
public:
    static constexpr std::string_view kTypeName = "Scrollbar";

    /// 0..1: the handle's share of the track.
    float size = 0.2f;
    int numberOfSteps = 0;
    UiDirection direction = UiDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    static void Describe(Fields<Scrollbar>& f) {
        DescribeSelectable(f);
        f("value", &Scrollbar::_value)("size", &Scrollbar::size)("numberOfSteps", &Scrollbar::numberOfSteps);
        f("direction", &Scrollbar::direction)("handleRect", &Scrollbar::handleRect);
        f("onValueChanged", &Scrollbar::onValueChanged);
        f.Action("SetValue", &Scrollbar::SetValue);
    }

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(Vector2 screen);
    void UpdateVisuals();

    float _value = 0;
};

}  // namespace farm
