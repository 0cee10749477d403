/*
 * Every frame this copies the player's fuel and durability and the driven vehicle's speed, gear
 * and name onto the HUD. Bars and dial are written each time, while the three texts are rewritten
 * only when the value differs from the one remembered in the `_shown` fields. An unset widget is
 * skipped. Without a session or a vehicle the speed reads 0 and the name is blank.
 */
#include "feedback/Dashboard.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// A maximum of zero or less gives an empty bar instead of a division by zero.
float Ratio(float value, float maximum) {
    return maximum > 0 ? std::clamp(value / maximum, 0.0f, 1.0f) : 0.0f;
}

/// Bars turn from green through amber to red as they empty.
Color GaugeColor(float fill) {
    const Color full{0.3f, 0.8f, 0.3f, 1}, half{0.95f, 0.75f, 0.15f, 1}, empty{0.9f, 0.2f, 0.15f, 1};
    const auto mix = [](const Color& a, const Color& b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    // The two halves meet at amber: a fill of 0.75 is halfway from amber to green, 0.25 halfway
    // from red to amber.
    return fill > 0.5f ? mix(half, full, (fill - 0.5f) * 2) : mix(empty, half, fill * 2);
}

void ShowGauge(Image* gauge, float fill) {
    if (!gauge) return;
    gauge->fillAmount = fill;
    gauge->color = GaugeColor(fill);
}

}  // namespace

std::string_view Dashboard::DisplayName(int carType) {
    static constexpr std::array<std::string_view, 4> kNames{"Tractor", "Harvester", "Front loader",
                                                            "Milk truck"};
    return carType >= 0 && size_t(carType) < kNames.size() ? kNames[size_t(carType)] : std::string_view{};
}

void Dashboard::LateUpdate() {
    ShowGauge(fuelGauge.Get(), Ratio(PlayerData::Fuel(), PlayerData::MaxFuel));
    ShowGauge(wearGauge.Get(), Ratio(PlayerData::Durability(), PlayerData::MaxDurability));

    const Session* session = Session::Current();
    CarView* car = session ? session->car() : nullptr;
    const VehicleController* controller = session ? session->vehicleController() : nullptr;
    const float speed = controller ? std::abs(controller->speed()) : 0.0f;
    // With the default settings, 30 km/h is half the scale, so the fill is 0.75 * 0.5 = 0.375.
    if (Image* dial = speedDial.Get())
        dial->fillAmount = dialSweep * std::clamp(speed / fullScaleSpeed, 0.0f, 1.0f);
    const int shown = int(std::lround(speed));
    // `_shownSpeed` starts at -1, which an absolute speed never rounds to, so the first frame
    // writes the text.
    if (Text* t = speedText.Get(); t && shown != _shownSpeed) {
        // Short enough to stay in the string's own buffer: no allocation per frame.
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof(digits), shown).ptr;
        t->text.assign(digits, end);
        _shownSpeed = shown;
    }
    const int inReverse = controller && controller->reverse ? 1 : 0;
    if (Text* t = gearText.Get(); t && inReverse != _shownReverse) {
        t->text = inReverse ? "R" : "";
        _shownReverse = inReverse;
    }
    // `_nameShown` forces the first write: with no car, the empty `_shownCar` already equals null
    // and the comparison alone would leave the label untouched.
    if (Text* t = vehicleName.Get(); t && (!_nameShown || _shownCar.Get() != car)) {
        if (!car)
            t->text.clear();
        else
            t->text = car->displayName.empty() ? std::string(DisplayName(int(car->type))) : car->displayName;
        _shownCar = car;
        _nameShown = true;
    }
}

}  // namespace farm
