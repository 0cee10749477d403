// The driven vehicle's fuel use and wear, their displays and reminders, and the rescue.

#include <cmath>
#include <limits>

#include "feedback/InGamePopup.h"
#include "feedback/PopupInfo.h"
#include "game/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "state/PlayerData.h"
#include "world/MonoPull.h"

namespace farm {
namespace {

// These limits are shares of the maximum, not absolute amounts. With a maximum of 100, reminders
// begin below 80, and the engine stops below 2 for fuel or below 8 for durability.
constexpr float kReminderRatio = 0.8f;
// Higher than the out-of-fuel limit, so a vehicle at 4% still runs but is already rescued to the
// refuelling choice in RescueButton.
constexpr float kRescueForFuelRatio = 0.06f;
constexpr float kOutOfFuelRatio = 0.02f;
constexpr float kBrokenRatio = 0.08f;
constexpr float kStandingSpeed = 0.1f;

// A save without the vehicle's record leaves no maximum: such a vehicle counts as full, so nothing
// stops it and no display divides by zero.
double Ratio(float value, float max) {
    return max > 0 ? double(value) / double(max) : 1.0;
}

// Under the default rounding mode 62.5 of 100 shows as "62%" and 37.5 of 100 as "38%". A maximum
// of zero shows "100%", as Ratio then gives 1.
std::string Percent(float value, float max) {
    // Halves go to the even neighbour, as the display always did.
    return std::to_string(static_cast<long>(std::nearbyint(Ratio(value, max) * 100.0))) + "%";
}

}  // namespace

float GameManager::FuelRatio() {
    return float(Ratio(PlayerData::Fuel(), PlayerData::MaxFuel));
}
float GameManager::DurabilityRatio() {
    return float(Ratio(PlayerData::Durability(), PlayerData::MaxDurability));
}

// The vehicle's values are set with this controller's handlers off (other subscribers see the
// change); its handlers come back after, so they are subscribed once per set-up.
void GameManager::SetUpFuelConsumption() {
    connections.Release(PlayerData::FuelChanged);
    // The loop never ends by itself. Without stopping the old one, each set-up would add another
    // loop and multiply the fuel use and wear.
    StopRoutine("ConsumeFuelAndApplyCarWear");
    playerVehicleController =
        playerTransform() ? playerTransform()->sceneObject()->GetComponent<VehicleController>() : nullptr;
    if (PlayerCar* record = currentPlayerCarInfo()) {
        // Until the next line runs, the ratio mixes the new level with the old maximum. A level of
        // 50 against an old maximum of 5000 gives 0.01, which would stop the engine if
        // CheckForEmptyPetrolTank were still subscribed.
        PlayerData::SetFuel(record->tankVolume);
        // A record with no maximum gets 100, so the ratio has a usable divisor.
        PlayerData::MaxFuel = record->MAXTANKVOLUME != 0 ? record->MAXTANKVOLUME : 100;
    }
    StartRoutine(ConsumeFuelAndApplyCarWear(), "ConsumeFuelAndApplyCarWear");
    connections += PlayerData::FuelChanged.Add(this, &GameManager::FuelGUIChange);
    connections += PlayerData::FuelChanged.Add(this, &GameManager::CheckForEmptyPetrolTank);
    FuelGUIChange();
    // The level was written while this handler was unsubscribed, so the check is made by hand once
    // for the new vehicle.
    CheckForEmptyPetrolTank();
}

// The same sequence as for fuel: release, write level and maximum, subscribe, refresh the display.
// It starts no routine, because the fuel routine applies the wear as well.
void GameManager::SetUpBreaking() {
    connections.Release(PlayerData::DurabilityChanged);
    if (PlayerCar* record = currentPlayerCarInfo()) {
        PlayerData::SetDurability(record->durability);
        PlayerData::MaxDurability = record->MAXDURABILITY != 0 ? record->MAXDURABILITY : 100;
    }
    connections += PlayerData::DurabilityChanged.Add(this, &GameManager::DurabilityGUIChange);
    connections += PlayerData::DurabilityChanged.Add(this, &GameManager::CheckIfCarBroken);
    DurabilityGUIChange();
}

Routine GameManager::ConsumeFuelAndApplyCarWear() {
    for (;;) {
        VehicleController* c = playerVehicleController.Get();
        // The absolute value makes reversing count too. Above the standing limit the rate does not
        // depend on speed: 60 driving ticks take 0.12 fuel and 0.006 durability.
        if (c && c->IsEngineRunning() && std::abs(c->speed()) > kStandingSpeed) {
            PlayerData::SetFuel(PlayerData::Fuel() - 0.002f);
            PlayerData::SetDurability(PlayerData::Durability() - 0.0001f);
        }
        // Outside the condition on purpose: a standing vehicle must also yield here, or the loop
        // would never give control back.
        co_await Wait::Seconds(1);
    }
}

void GameManager::FuelGUIChange() {
    if (Text* t = fuelText.Get()) t->text = Percent(PlayerData::Fuel(), PlayerData::MaxFuel);
}

void GameManager::DurabilityGUIChange() {
    if (Text* t = breakingText.Get()) t->text = Percent(PlayerData::Durability(), PlayerData::MaxDurability);
}

void GameManager::CheckForEmptyPetrolTank() {
    VehicleController* c = playerVehicleController.Get();
    if (!c) return;
    if (FuelRatio() < kReminderRatio && !messageRefillNeededBlocker)
        StartRoutine(ShowMessageRefillNeeded(), "ShowMessageRefillNeeded");
    if (FuelRatio() < kOutOfFuelRatio) {
        // StartStopEngine is a toggle, so the state is tested first; calling it on a stopped
        // engine would start it. The test also limits the message to the moment of stopping, not
        // every later fuel change.
        if (c->IsEngineRunning()) {
            c->StartStopEngine();
            if (PopupInfo* p = popupInfo.Get()) p->Show("YOU OUT OF FUEL\n CALL RESCUE");
        }
    } else if (DurabilityRatio() >= kBrokenRatio && !c->IsEngineRunning()) {
        // Refuelling restarts the engine only if the vehicle is not broken. With fuel at 50% and
        // durability at 5% it stays off; otherwise this check and CheckIfCarBroken would switch it
        // back and forth.
        c->StartStopEngine();
    }
}

void GameManager::CheckIfCarBroken() {
    VehicleController* c = playerVehicleController.Get();
    if (!c) return;
    if (DurabilityRatio() < kReminderRatio && !messageRepairNeededBlocker)
        StartRoutine(ShowMessageRepairNeeded(), "ShowMessageRepairNeeded");
    if (DurabilityRatio() < kBrokenRatio) {
        if (c->IsEngineRunning()) {
            c->StartStopEngine();
            if (PopupInfo* p = popupInfo.Get()) p->Show("YOU BROKE\n CALL RESCUE");
        }
    } else if (FuelRatio() >= kOutOfFuelRatio && !c->IsEngineRunning()) {
        // The counterpart of the restart in CheckForEmptyPetrolTank: a repaired vehicle with an
        // empty tank stays off.
        c->StartStopEngine();
    }
}

Routine GameManager::ShowMessageRefillNeeded() {
    // Set before the first wait, because fuel changes every second while driving and each change
    // would start another reminder. It stays set for 43 seconds, 3 before the message and 40
    // after.
    messageRefillNeededBlocker = true;
    co_await Wait::Seconds(3);
    if (PopupInfo* p = popupInfo.Get()) p->ShowTimeIndependent("You need to refill your vehicle");
    co_await Wait::Seconds(40);
    messageRefillNeededBlocker = false;
}

// Has its own blocker and routine name, so a repair reminder neither delays nor replaces a refill
// reminder.
Routine GameManager::ShowMessageRepairNeeded() {
    messageRepairNeededBlocker = true;
    co_await Wait::Seconds(3);
    if (PopupInfo* p = popupInfo.Get()) p->ShowTimeIndependent("You need to repair your vehicle");
    co_await Wait::Seconds(40);
    messageRepairNeededBlocker = false;
}

// Measures straight-line distance and skips points that no longer exist. The result is null when
// there is no driven vehicle or no point left.
Transform* GameManager::GetClosestResetPoint() const {
    Transform* vehicle = playerTransform();
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<Transform>& point : resPoints) {
        Transform* p = point.Get();
        if (!p || !vehicle) continue;
        const float d = glm::distance(p->position(), vehicle->position());
        if (d < bestDistance) {  // strict: the first of equal distances stays
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

void GameManager::RescueButton() {
    Transform* vehicle = playerTransform();
    if (!vehicle) return;
    Transform* point = GetClosestResetPoint();
    // Fuel is tested before damage, so a vehicle at 5% of both goes to point 1. If neither limit
    // is passed, the closest point stands; with a single point in the list, low fuel alone also
    // leaves the closest.
    if (FuelRatio() < kRescueForFuelRatio && resPoints.size() > 1)
        point = resPoints[1].Get();
    else if (DurabilityRatio() < kBrokenRatio && !resPoints.empty())
        point = resPoints[0].Get();
    if (!point) return;
    vehicle->SetPositionAndRotation(point->position(), point->rotation());
    StartRoutine(FreezeCarRigidbody(), "FreezeCarRigidbody");
}

Routine GameManager::FreezeCarRigidbody() {
    Ref<Rigidbody> body =
        playerTransform() ? playerTransform()->sceneObject()->GetComponent<Rigidbody>() : nullptr;
    if (!body) co_return;
    // A kinematic body is not moved by forces or collisions, which holds the vehicle at its new
    // place for the half second below.
    body->isKinematic = true;
    body->SetVelocity({0, 0, 0});  // it lands at rest, whatever it was doing
    body->SetAngularVelocity({0, 0, 0});
    co_await Wait::Seconds(0.5);
    // Tested again because the vehicle may have been destroyed during the wait. The Ref still
    // means the body that was frozen, even if the player has changed vehicle since.
    if (body) body->isKinematic = false;
}

void GameManager::Popup(const std::string& message) {
    MonoPull* pool = pull.Get();
    Transform* vehicle = playerTransform();
    if (!pool || !vehicle) return;
    SceneObject* object = pool->Pop("Popup");
    if (!object) return;
    InGamePopup* popup = object->GetComponent<InGamePopup>();
    if (!popup) {
        // An object taken from the pool but not shown has to go back, or the pool would lose it.
        pool->Return(object, "Popup");
        return;
    }
    popup->Show(vehicle->position(), Color::White(), message, 0);
    // The offset follows the vehicle's own up axis, so it tilts with the vehicle on a slope. It is
    // added to the position that Show left.
    object->transform()->SetPosition(object->transform()->position() + vehicle->up() * 0.2f);
}

void GameManager::ShowWindow(const std::string& text) {
    Transform* window = fieldEndedAction.Get();
    if (!window) return;
    window->sceneObject()->SetActive(true);
    // Without a "Message" child or its Text the window still opens, with its text unchanged.
    if (Transform* message = window->Find("Message"))
        if (Text* t = message->sceneObject()->GetComponent<Text>()) t->text = text;
}

}  // namespace farm
