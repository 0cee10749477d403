#pragma once
// A sale place: a loaded grain container standing in it brings up the sell button.

#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class CargoSellPoint final : public Component {
public:
    static constexpr std::string_view kTypeName = "CargoSellPoint";
    static constexpr std::string_view TAG = "Container";
    static void Describe(Fields<CargoSellPoint>&) {}

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace farm
