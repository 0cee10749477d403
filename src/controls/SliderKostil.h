#pragma once
// Hides a slider's fill ("Fill Area") at its minimum, where a sliver of it would still show.
// Subscribed again each time it is enabled: taken off when disabled, a first-frame subscription
// alone would leave the fill showing at the minimum after one disable and enable.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Slider;

class SliderKostil final : public Component {
public:
    static constexpr std::string_view kTypeName = "SliderKostil";
    static constexpr float kHiddenBelow = 0.02f;
    static void Describe(Fields<SliderKostil>&) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(float value);
    Ref<Slider> _slider;
};

}  // namespace farm
