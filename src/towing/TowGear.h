#pragma once
// The tow truck's two-position lever: 0 drives forward on the automatic box, 1 is reverse. It
// cannot be flipped while the box is above first gear.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Button;
class Scrollbar;
class VehicleController;

class TowGear : public Component {
public:
    static constexpr std::string_view kTypeName = "TowGear";
    Ref<Scrollbar> gearBoxScrollbar;
    Ref<Button> gearBoxButton;
    Ref<VehicleController> vehicleController;
    static void Describe(Fields<TowGear>& f);

    /// The lever's rounding: to the nearest whole number, halves to the even one.
    static int LeverPosition(float value);

    void SetUp();
    void Flip();

    void Start() override;

private:
    void ApplyLever();
};

/// Plays the fork's hydraulic sound from the fork's animation.
class PlayerAnimSounds : public Component {
public:
    static constexpr std::string_view kTypeName = "PlayerAnimSounds";
    static constexpr const char* kSound = "hydraulic";
    static constexpr float kShortSeconds = 1.0f;
    static constexpr float kLongSeconds = 10.0f;
    static void Describe(Fields<PlayerAnimSounds>& f);

    void PlayTowSound();
    void PlayLongTowSound();
    void StopTowSound();

private:
    void PlayFor(float seconds);
};

}  // namespace farm
