#pragma once
// A handle of a given size that slides along a track; value 0..1 is the handle's place. With
// numberOfSteps above 1 the value snaps (2 steps: a two-position lever).

#include <string_view>

#include "platform/ui/TrackControl.h"

namespace farm {

class Scrollbar : public TrackControl {
public:
    static constexpr std::string_view kTypeName = "Scrollbar";

    /// 0..1: the handle's share of the track.
    float size = 0.2f;
    int numberOfSteps = 0;

    static void Describe(Fields<Scrollbar>& f) {
        DescribeSelectable(f);
        f("value", &Scrollbar::_value)("size", &Scrollbar::size)("numberOfSteps", &Scrollbar::numberOfSteps);
        f("direction", &Scrollbar::direction)("handleRect", &Scrollbar::handleRect);
        f("onValueChanged", &Scrollbar::onValueChanged);
        f.Action("SetValue", &Scrollbar::SetValue);
    }

private:
    float Clamped(float v) const override;
    void UpdateVisuals() override;
    void FollowPointer(Vector2 screen) override;
};

}  // namespace farm
