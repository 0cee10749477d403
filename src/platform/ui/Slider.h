#pragma once
// A value between a minimum and a maximum that the player drags. Setting the value clamps it (and
// rounds it with wholeNumbers) and raises onValueChanged only when it changes. The fill and handle
// rectangles, when given, are moved to show the value.

#include <string_view>

#include "platform/ui/TrackControl.h"

namespace farm {

class Slider : public TrackControl {
public:
    static constexpr std::string_view kTypeName = "Slider";

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;

    static void Describe(Fields<Slider>& f) {
        DescribeSelectable(f);
        f("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)("wholeNumbers",
                                                                        &Slider::wholeNumbers);
        f("value", &Slider::_value)("direction", &Slider::direction);
        f("fillRect", &Slider::fillRect)("handleRect", &Slider::handleRect)("onValueChanged",
                                                                            &Slider::onValueChanged);
        f.Action("SetValue", &Slider::SetValue);
    }

    /// 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

private:
    float Clamped(float v) const override;
    void UpdateVisuals() override;
    void FollowPointer(Vector2 screen) override;
};

}  // namespace farm
