#pragma once
// The milk truck: takes the station's milk at the milking station and sells it at the dairy
// factory (both at their zones). Its load shows on the HUD's milk-truck text.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class MilkTruck final : public Component {
public:
    static constexpr std::string_view kTypeName = "MilkTruck";
    static constexpr float kFull = 100;

    float fillingLevel = 0;
    bool full = false;
    static void Describe(Fields<MilkTruck>& f) {
        f("fillingLevel", &MilkTruck::fillingLevel)("full", &MilkTruck::full);
    }

    void Start() override;
    /// The HUD's milk-truck text, when the scene has one.
    static void ShowText(const std::string& text);
};

}  // namespace farm
