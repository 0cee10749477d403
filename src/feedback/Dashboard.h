#pragma once
// The driver's dashboard on the HUD: fuel and wear as filling bars, a speedometer dial with the
// speed in km/h and an "R" in reverse, and the name of the vehicle being driven. It only shows what the game
// keeps (the player's fuel and durability, the driven vehicle and its controller's speed):
//
//   {"type": "Dashboard", "fuelGauge": "./Fuel/Fill", "wearGauge": "./Wear/Fill",
//    "speedDial": "./Speed/Dial", "speedText": "./Speed/Value", "gearText": "./Gear",
//    "vehicleName": "./Name"}

#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace farm {

class CarView;

class Dashboard final : public Component {
public:
    static constexpr std::string_view kTypeName = "Dashboard";
    Ref<Image> fuelGauge;
    Ref<Image> wearGauge;
    /// A radial fill: a full dial is `fullScaleSpeed` km/h (over `dialSweep` of the circle).
    Ref<Image> speedDial;
    Ref<Text> speedText;
    Ref<Text> gearText;  // "R" while the reverse gear is in, else empty
    Ref<Text> vehicleName;
    float fullScaleSpeed = 60;
    float dialSweep = 0.75f;
    static void Describe(Fields<Dashboard>& f) {
        f("fuelGauge", &Dashboard::fuelGauge)("wearGauge", &Dashboard::wearGauge)("speedDial",
                                                                                  &Dashboard::speedDial);
        f("speedText", &Dashboard::speedText)("gearText", &Dashboard::gearText)("vehicleName",
                                                                                &Dashboard::vehicleName);
        f("fullScaleSpeed", &Dashboard::fullScaleSpeed)("dialSweep", &Dashboard::dialSweep);
    }

    /// The name a player reads for a vehicle type.
    static std::string_view DisplayName(int carType);

    void LateUpdate() override;

private:
    int _shownSpeed = -1;
    int _shownReverse = -1;
    Ref<CarView> _shownCar;
    bool _nameShown = false;
};

}  // namespace farm
