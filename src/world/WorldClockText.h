#pragma once
// The HUD's clock: the day-night cycle's hour on the Text of its object ("14:00"), written only
// when the hour changes.

#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class WorldClockText : public Component {
public:
    static constexpr std::string_view kTypeName = "WorldClockText";
    static void Describe(Fields<WorldClockText>&) {}

    void LateUpdate() override;

private:
    int _shownHour = -1;
};

}  // namespace farm
