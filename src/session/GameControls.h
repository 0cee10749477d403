#pragma once
// What the game controller does for the game's other parts: its messages, the end of a level,
// the vehicle choice and the service buttons it owns. A part asks through the session
// (`Session::Game()`), so it needs neither the game controller's header nor its library; the
// game controller offers itself when it wakes, and the session forgets it with the scene.

#include <string>
#include <string_view>

#include "platform/core/OwnedAction.h"
#include "state/GameTypes.h"

namespace farm {

class CarView;
class CargoContainer;
class ShopCargo;
class Transform;

class GameControls {
public:
    /// A floating text above the driven vehicle.
    virtual void Popup(const std::string& message) = 0;
    /// The game is lost: nothing is paid and nothing is saved; the lose window names `reason`.
    virtual void GameOver(std::string_view reason) = 0;
    virtual void ChooseCar(CarType type) = 0;
    /// Drives a vehicle that a level switches on, not one of the farm's.
    virtual void DriveLevelVehicle(CarView& car) = 0;
    /// The driven vehicle answers to the engine, brake and steering levels of its record.
    virtual void ApplyUpgradeLevels() = 0;
    /// Shows or hides the sell button; a container makes the button sell its cargo.
    virtual void SetSellButton(bool setActive, CargoContainer* cargoContainer) = 0;
    virtual void SetShop(bool setActive) = 0;
    virtual void SetGarage(bool setActive) = 0;
    /// Counts a delivery to the home store when the trailer brings bought goods.
    virtual void SetHomeStore(const ShopCargo& shopCargo) = 0;
    /// The refill (or repair) button runs `action` while the action's owner lives.
    virtual void SetFuelInteractionButton(bool setActive, const std::string& text, OwnedAction action,
                                          bool interactible, bool setActiveSubtext) = 0;
    virtual void SetRepairInteractionButton(bool setActive, const std::string& text, OwnedAction action,
                                            bool interactible, bool setActiveSubtext) = 0;
    /// Whether the offered refill (or repair) button takes a press now; nothing when not offered.
    virtual void SetServiceButtonPressable(bool repair, bool pressable) = 0;
    /// A tutorial is done: its flag is set and saved.
    virtual void TutorialCompleted() = 0;
    virtual void TutorialCompletedTimber() = 0;
    virtual void TutorialCompletedTow() = 0;
    /// The sound of a tree breaking under a vehicle.
    virtual void PlayTreeBreak() = 0;
    /// The player on foot, when the scene has one.
    virtual Transform* person() const = 0;

protected:
    ~GameControls() = default;
};

}  // namespace farm
