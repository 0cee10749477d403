#pragma once
// The rescue window's payment, the volumes that rescue the player's vehicle, and objects that put
// themselves back at the origin.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Button;
class Collider;
class Text;

class RescueLogic : public Component {
public:
    static constexpr std::string_view kTypeName = "RescueLogic";
    static constexpr int kRescuePrice = 200;
    Ref<Button> callButton;
    /// Says why the call button can't be pressed; hidden while it can.
    Ref<Text> reasonText;
    static void Describe(Fields<RescueLogic>& f);

    /// The call button can be pressed only with more gold than the rescue costs.
    void OnEnable() override;
    void PayForRescue();
};

/// Whatever enters the volume, the player's vehicle is rescued, and the player is told so.
class ResetCar : public Component {
public:
    static constexpr std::string_view kTypeName = "ResetCar";
    static constexpr std::string_view kMessage = "Fell off the map: brought back to a rescue point";
    void OnTriggerEnter(Collider& other) override;
};

class AlignCar : public Component {
public:
    static constexpr std::string_view kTypeName = "AlignCar";
    void OnEnable() override;
};

}  // namespace farm
