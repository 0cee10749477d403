#pragma once
// The game scene's central controller: starts the scene's other controllers in order and hands
// them to the session (session/Session.h, where other parts find them and the driven vehicle),
// picks the vehicle the player drives, switches vehicles, and owns the in-game panels and buttons.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/OwnedAction.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/GameTypes.h"
#include "state/SaveParts.h"
#include "state/VehiclePlacementsPart.h"

namespace farm {

class AudioSource;
class Button;
class CarView;
class HeadLights;
class MonoPull;
class Text;
class VehicleController;
struct PlayerCar;
class FieldsController;
class TaskController;
class FreeRideTaskController;
class Shop;
class PopupInfo;
class TextManager;
class WinScreen;
class CargoContainer;
class ShopCargo;

class GameManager : public Component, public GameControls {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    /// Shown once when the game could not be saved; the next save point tries again.
    static constexpr const char* kSaveFailedMessage = "GAME NOT SAVED\nTRYING AGAIN LATER";
    static inline GameManager* instance = nullptr;

    // ---- controllers and references ----
    Ref<FieldsController> fieldsController;
    Ref<MonoPull> pull;
    Ref<TaskController> taskController;
    Ref<FreeRideTaskController> freeRideTaskController;
    Ref<Shop> shop;
    Ref<SceneObject> hay, cutGrass, feedPackage;

    // ---- vehicles ----
    std::vector<Ref<CarView>> cars;
    Ref<Transform> playerPerson;
    std::vector<Ref<Transform>> resPoints;
    Ref<SceneObject> playerMark;
    Ref<AudioSource> treeBreak;

    // ---- on-screen elements ----
    Ref<Button> chooseNextCarButton;
    Ref<Transform> individualHarvesterGUI, individualFertilizerGUI, individualSeederGUI, individualPlowGUI,
        individualSprinklerGUI, individualJCBGUI, individualPricepGUI, individualMilkTruckGUI;
    Ref<SceneObject> commonGameGUI, commonGUI, commonCarGUI;
    Ref<Text> moneyText, fuelText, breakingText;
    Ref<SceneObject> interactionButtonGO, interactionSubTextGO, interactionRepairButtonGO,
        interactionRepairSubTextGO;
    Ref<Button> sellButton, garageButton, shopButton, playerMapButton, Earn;
    Ref<SceneObject> garageMenu, shopMenu, dashboardCanvas;
    Ref<Transform> fieldEndedAction;
    Ref<PopupInfo> popupInfo;
    Ref<TextManager> textManager;
    Ref<WinScreen> winMenu, taskCompletionMenu;
    Ref<SceneObject> lose_screen, lostLogMessage;
    Ref<SceneObject> lightOff, lightNear, lightFar;
    Ref<Text> containerMilkTruckText;

    bool messageRefillNeededBlocker = false;
    bool messageRepairNeededBlocker = false;

    Event<> YouLose;
    /// The session's driven vehicle and its change.
    CarView* playerCar() const;
    Transform* playerTransform() const;
    Event<>& CarChanged();

    static void Describe(Fields<GameManager>& f);

    /// The record of the driven vehicle (owned by PlayerData), or nullptr.
    PlayerCar* currentPlayerCarInfo() const;
    /// Where this scene's parts meet; null without an engine.
    static Session* session();

    // ---- vehicle selection ----
    void ChooseCar(CarType type) override;
    /// The next of `cars` in the free ride; a mission level keeps its own vehicle.
    void ChooseNextCar();
    /// Drives a vehicle that is not in `cars` (one a level switches on); the vehicle left behind
    /// is hidden. Its CarView type names the record that pays its fuel and wear.
    void DriveLevelVehicle(CarView& car) override;
    void SetStereringType(int i);
    void SetCurrentPlayerCarInfo();
    /// The driven vehicle answers to the engine, brake and steering levels of its record.
    void ApplyUpgradeLevels() override;

    // ---- panels and buttons ----
    void TurnOffCarsGUI();
    void SetActiveIndividualGUI();
    void SetOnTrailersGUI(TraktorInstrumentType type);
    void SetOffTrailersGUI();
    void SetOnIndividualGUI();
    void SetShop(bool setActive) override;
    void SetGarage(bool setActive) override;
    /// Shows or hides the sell button; a container makes the button sell its cargo.
    void SetSellButton(bool setActive, CargoContainer* cargoContainer) override;
    /// The sell button's press: the container's cargo for gold, and the container emptied.
    void SellCargo(CargoContainer* container);
    void EnableElementsForPlayerGUI(bool enable);
    /// Counts a delivery to the home store when the trailer brings bought goods.
    void SetHomeStore(const ShopCargo& shopCargo) override;
    /// The button runs `action` while the action's owner lives (a zone gone, its action goes too).
    void SetFuelInteractionButton(bool setActive, const std::string& text, OwnedAction action,
                                  bool interactible, bool setActiveSubtext) override;
    void SetRepairInteractionButton(bool setActive, const std::string& text, OwnedAction action,
                                    bool interactible, bool setActiveSubtext) override;
    /// Whether the offered refill (or repair) button takes a press now; nothing when not offered.
    void SetServiceButtonPressable(bool repair, bool pressable) override;
    void ChangeLight();
    void PlayTreeBreak() override;
    Transform* person() const override { return playerPerson.Get(); }
    void EarnButton();
    void GiveReward();

    // ---- messages ----
    /// A floating text above the driven vehicle.
    void Popup(const std::string& message) override;
    /// The message window with its text.
    void ShowWindow(const std::string& text);

    // ---- level flow ----
    /// Whether the level in this scene has been won, lost, or neither yet (the session's).
    using LevelOutcome = Session::LevelOutcome;
    LevelOutcome levelOutcome() const;
    /// A mission level is won: the session unlocks the next; this pays, saves and shows the win
    /// window.
    void ShowWinMenu();
    /// A free-ride task is completed: pays, saves and shows the task-completion window.
    void ShowTaskCompletionMenu();
    /// The game is lost: nothing is paid and nothing is saved; the lose window names `reason`.
    void GameOver(std::string_view reason = "The level is lost.") override;
    void Pause();
    void Play();
    void Restart();
    void Menu();
    void NextLevel();
    void LoadLast();
    void UpgradeFlag();
    void Save();
    void TutorialCompleted() override;
    void TutorialCompletedTimber() override;
    void TutorialCompletedTow() override;

    // ---- fuel, wear and rescue ----
    void SetUpFuelConsumption();
    void SetUpBreaking();
    /// Puts the driven vehicle at the rescue point that suits it, at rest.
    void RescueButton();
    Transform* GetClosestResetPoint() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void KeepDrivenVehicleChosen() const;
    void ChooseStartingVehicle();
    void SubscribeLevelEnd();
    void CheckTutorialComplition();
    Routine CompletedTutorialSubstitute();
    void DriveView(CarView& car);
    /// One of `cars` (the free ride's save remembers it), or a level's own vehicle (the one left
    /// behind is hidden).
    enum class VehicleKind { OfTheFarm, OfTheLevel };
    /// Leaves the driven vehicle for `next` and tells the session's listeners.
    void SwitchTo(CarView& next, VehicleKind kind);
    void ProvideControllers();
    void LeaveView(CarView& car);
    void ShowGold();
    void ShowSaveFailed();
    void FindInteractionButtons();
    void FindContainerTexts();
    void HookIntoSaving();
    VehicleController* ControllerOf(const CarView* car) const;
    Routine StartGame();
    Routine AnnounceLevel();
    Routine MovePlayerMark();
    Routine ConsumeFuelAndApplyCarWear();
    Routine ShowMessageRefillNeeded();
    Routine ShowMessageRepairNeeded();
    Routine FreezeCarRigidbody();
    void FuelGUIChange();
    void DurabilityGUIChange();
    void CheckForEmptyPetrolTank();
    void CheckIfCarBroken();
    static float FuelRatio();
    static float DurabilityRatio();
    static void SetShown(const Ref<SceneObject>& object, bool shown);
    static void SetShown(const Ref<Transform>& panel, bool shown);

    Ref<VehicleController> playerVehicleController;
    Ref<HeadLights> playerHeadLights;
    Ref<Button> interactionButton, interactionRepairButton;
    Ref<Text> interactionButtonText, interactionRepairButtonText;
    VehiclePlacementsPart _vehiclePlacements;
    SavePlug _vehiclePlacementsPlug;
};

}  // namespace farm
