#pragma once
// The upgrade menu: engine, brake and steering levels 1 to 11 for one vehicle, bought from the
// shared price tables and saved at once. In the menu scene it also switches the showroom cameras
// and buttons to the chosen regime and vehicle.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "state/GameTypes.h"

namespace farm {

class Button;
class MenuController;
class Text;
struct PlayerCar;

class UpgradeController : public Component {
public:
    static constexpr std::string_view kTypeName = "UpgradeController";
    /// The last level: the price tables' number of entries.
    static constexpr int kLastLevel = 11;

    Ref<Button> Earn;
    Ref<Text> moneyText, engineText, breaksText, steerText, engineLevelText, breaksLevelText, steerLevelText;
    Ref<Button> engineButton, breaksButton, towButton;
    Ref<SceneObject> missionButton, garageButton, startButton, garageCamera, mainCamera;
    /// Showroom models by vehicle type (optional): the menu shows the one being upgraded.
    std::vector<Ref<SceneObject>> CarList;
    Ref<SceneObject> towCamera, loggingCamera, harvesterCamera, kirovetsCamera, uazCamera, krazCamera,
        fuelTruckCamera, loggingTractorCamera, mazCamera;

    static void Describe(Fields<UpgradeController>& f);

    /// The record being upgraded, looked up in the player state on every use.
    PlayerCar* plCar() const;

    void UpgradeEngine();
    void UpgradeBreaks();
    void UpgradeSteering();
    void EarnButton();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetUpInMenu(const MenuController& menu);
    void ShowModel(bool shown);
    void Upgrade(int& level, const std::map<int, int>& prices);
    void Redraw();
    void GiveReward();

    std::optional<CarType> _plCarType;  // chosen again at every opening
    Connection _reward;                 // kept while closed, taken again at every opening
};

}  // namespace farm
