#pragma once
// Marks inside a vehicle where the cockpit view and the wheel view are mounted; CarCamManager
// finds them among the vehicle's children. AIBrakeZone marks where driven-by-AI vehicles slow.

#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class CarCockpitCamera final : public Component {
public:
    static constexpr std::string_view kTypeName = "CarCockpitCamera";
    static void Describe(Fields<CarCockpitCamera>&) {}
};

class CarWheelCamera final : public Component {
public:
    static constexpr std::string_view kTypeName = "CarWheelCamera";
    static void Describe(Fields<CarWheelCamera>&) {}
};

class AIBrakeZone final : public Component {
public:
    static constexpr std::string_view kTypeName = "AIBrakeZone";
    float targetSpeed = 50;
    static void Describe(Fields<AIBrakeZone>& f) { f("targetSpeed", &AIBrakeZone::targetSpeed); }
};

}  // namespace farm
