#pragma once
// A value between a minimum and a maximum that the player drags. Setting the value clamps it (and
// rounds it with wholeNumbers) and raises onValueChanged only when it changes. The fill and handle
// rectangles, when given, are moved to show the value.

#include <string_view>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDirection.h"
#include "platform/ui/UiEvent.h"

namespace farm {

class Slider : public Selectable, public DragHandler {
public:
    static constexpr std::string_view kTypeName = "Slider";

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiDirection direction = UiDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    /// Scene calls get the argument written in the scene; code's handlers get the new value.
    UiEvent<float> onValueChanged;

    static void Describe(Fields<Slider>& f) {
        DescribeSelectable(f);
        f("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)("wholeNumbers",
                                                                        &Slider::wholeNumbers);
        f("value", &Slider::_value)("direction", &Slider::direction);
        f("fillRect", &Slider::fillRect)("handleRect", &Slider::handleRect)("onValueChanged",
                                                                            &Slider::onValueChanged);
        f.Action("SetValue", &Slider::SetValue);
    }

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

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
