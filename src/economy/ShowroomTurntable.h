#pragma once
// Turns the garage's showroom models about the vertical axis, in real time so they keep turning
// while the game-time scale is 0.

#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class ShowroomTurntable : public Component {
public:
    static constexpr std::string_view kTypeName = "ShowroomTurntable";
    float degreesPerSecond = 20;
    static void Describe(Fields<ShowroomTurntable>& f) {
        f("degreesPerSecond", &ShowroomTurntable::degreesPerSecond);
    }
    void Update() override;
};

}  // namespace farm
