/*
 * Ties the game scene together. On waking it hands the controllers to the session, applies the
 * level's task and plugs vehicle placements and loose-object templates into saving; on the first
 * frame it loads the saved data and fills the screen from it. After that it is driven by events
 * and routines: gold, car changes, coupled instruments and failed saves call back into it, while
 * routines resume the session, announce the level and move the mark along with the vehicle. Awake
 * must come before Start, whose load relies on what was plugged in there.
 */
#include "game/GameManager.h"

#include "economy/Shop.h"
#include "economy/ShopCargo.h"
#include "feedback/PopupInfo.h"
#include "feedback/WinScreen.h"
#include "fields/FieldsController.h"
#include "game/HeadLights.h"
#include "game/LevelStartingConditions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "services/TolvaAdsManager.h"
#include "session/CarView.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"
#include "tasks/TextManager.h"
#include "world/MonoPull.h"

namespace farm {

// Fields and actions are bound by string, so the compiler does not check a quoted name against the
// member beside it.
void GameManager::Describe(Fields<GameManager>& f) {
    using G = GameManager;
    f("fieldsController", &G::fieldsController);
    f("pull", &G::pull)("hay", &G::hay)("cutGrass", &G::cutGrass)("feedPackage", &G::feedPackage);
    f("cars", &G::cars)("playerPerson", &G::playerPerson)("resPoints", &G::resPoints)("playerMark",
                                                                                      &G::playerMark);
    f("treeBreak", &G::treeBreak)("chooseNextCarButton", &G::chooseNextCarButton);
    f("individualHarvesterGUI", &G::individualHarvesterGUI)("individualFertilizerGUI",
                                                            &G::individualFertilizerGUI);
    f("individualSeederGUI", &G::individualSeederGUI)("individualPlowGUI", &G::individualPlowGUI);
    f("individualSprinklerGUI", &G::individualSprinklerGUI)("individualJCBGUI", &G::individualJCBGUI);
    f("individualPricepGUI", &G::individualPricepGUI)("individualMilkTruckGUI", &G::individualMilkTruckGUI);
    f("commonGameGUI", &G::commonGameGUI)("commonGUI", &G::commonGUI)("commonCarGUI", &G::commonCarGUI);
    f("moneyText", &G::moneyText)("fuelText", &G::fuelText)("breakingText", &G::breakingText);
    f("containerMilkTruckText", &G::containerMilkTruckText);
    f("interactionButtonGO", &G::interactionButtonGO)("interactionSubTextGO", &G::interactionSubTextGO);
    f("interactionRepairButtonGO", &G::interactionRepairButtonGO);
    f("interactionRepairSubTextGO", &G::interactionRepairSubTextGO);
    f("sellButton", &G::sellButton)("garageButton", &G::garageButton)("shopButton", &G::shopButton);
    f("playerMapButton", &G::playerMapButton)("Earn", &G::Earn);
    f("garageMenu", &G::garageMenu)("shopMenu", &G::shopMenu)("dashboardCanvas", &G::dashboardCanvas);
    f("fieldEndedAction", &G::fieldEndedAction)("lose_screen", &G::lose_screen)("lostLogMessage",
                                                                                &G::lostLogMessage);
    f("lightOff", &G::lightOff)("lightNear", &G::lightNear)("lightFar", &G::lightFar);
    f("popupInfo", &G::popupInfo)("textManager", &G::textManager)("taskController", &G::taskController);
    f.Action("ChooseNextCar", &G::ChooseNextCar).Action("ChangeLight", &G::ChangeLight);
    f.Action("EarnButton", &G::EarnButton).Action("RescueButton", &G::RescueButton);
    f.Action("EnableElementsForPlayerGUI", &G::EnableElementsForPlayerGUI);
    f("winMenu", &G::winMenu)("taskCompletionMenu", &G::taskCompletionMenu);
    f("freeRideTaskController", &G::freeRideTaskController);
    f.Action("Pause", &G::Pause)
        .Action("Play", &G::Play)
        .Action("Restart", &G::Restart)
        .Action("Menu", &G::Menu);
    f.Action("NextLevel", &G::NextLevel)
        .Action("LoadLast", &G::LoadLast)
        .Action("UpgradeFlag", &G::UpgradeFlag);
    f.Action("Save", &G::Save).Action("TutorialCompleted", &G::TutorialCompleted);
    f.Action("TutorialCompletedTimber", &G::TutorialCompletedTimber);
    f.Action("TutorialCompletedTow", &G::TutorialCompletedTow);
}

// ---- helpers -----------------------------------------------------------------------------------

void GameManager::SetShown(const Ref<SceneObject>& object, bool shown) {
    // A reference that yields no object is skipped, so callers need not test for panels a scene
    // leaves out.
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void GameManager::SetShown(const Ref<Transform>& panel, bool shown) {
    if (Transform* t = panel.Get()) t->sceneObject()->SetActive(shown);
}

// ---- creation ----------------------------------------------------------------------------------

void GameManager::Awake() {
    // Set first, so code reached from the calls below can already find this controller through
    // `instance`.
    instance = this;
    // Comes before the Init calls, so the controllers can be looked up by type while those run.
    ProvideControllers();
    session()->OfferGame(*this, *this);
    untilDestroyed += session()->InstrumentCoupled.Add(this, &GameManager::SetOnTrailersGUI);
    // The lambda drops the instrument type, which SetOffTrailersGUI does not take.
    untilDestroyed +=
        session()->InstrumentUncoupled.Add([this](TraktorInstrumentType) { SetOffTrailersGUI(); }, this);
    if (MonoPull* p = pull.Get()) p->Init();
    // The level's task names the vehicle to drive and where it starts.
    if (TaskController* missions = taskController.Get(); missions && missions->Init())
        ApplyStartingConditions(*missions);
    if (FreeRideTaskController* freeRide = freeRideTaskController.Get()) freeRide->Init();
    // Kept after the starting conditions, since the task may already have named the vehicle.
    ChooseStartingVehicle();
    HookIntoSaving();
}

// The scene's controllers, for the parts that look them up by type.
void GameManager::ProvideControllers() {
    Session& s = *session();
    s.Provide(fieldsController.Get());
    s.Provide(taskController.Get());
    s.Provide(freeRideTaskController.Get());
    s.Provide(shop.Get());
    s.Provide(pull.Get());
    s.Provide(popupInfo.Get());
    s.Provide(textManager.Get());
}

void GameManager::HookIntoSaving() {
    // Emptied first, so filling the list again cannot double the entries.
    _vehiclePlacements.views.clear();
    for (const Ref<CarView>& car : cars)
        _vehiclePlacements.views.emplace_back(car ? car->transform() : nullptr);
    // Plugged in only once the views are filled, so a restore through this part finds the
    // vehicles.
    _vehiclePlacementsPlug =
        SaveParts::Plug(SaveSlot::VehiclePlacements, _vehiclePlacements, RestoredIn::FreeGameScene);
    if (PlayerData* pd = PlayerData::instance) {
        // Weak: once this scene is gone a load restores no loose objects until the next controller.
        pd->looseObjectsPart.hayTemplate = hay;
        pd->looseObjectsPart.cutGrassTemplate = cutGrass;
        pd->looseObjectsPart.feedTemplate = feedPackage;
    }
}

void GameManager::OnDestroy() {
    // Cleared only while it still points here: if the next scene's controller woke before this one
    // was destroyed, its pointer must survive.
    if (instance == this) instance = nullptr;
}

// ---- first frame -------------------------------------------------------------------------------

void GameManager::Start() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
    untilDestroyed += TolvaAdsManager::AddRewardFor(this, &GameManager::GiveReward);
    if (Button* next = chooseNextCarButton.Get()) {
        // Whatever the scene attached is removed first, so one press runs ChooseNextCar once and
        // does not skip a car.
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener(this, &GameManager::ChooseNextCar);
        // Switching cars by button belongs to the free regime; in the others the button is hidden.
        if (PlayerData::GetGameRegime() != GameRegime::Free) next->sceneObject()->SetActive(false);
    }
    SubscribeLevelEnd();
    // A save that fails is told on screen once; a failure from before this scene is told now.
    untilDestroyed += PlayerData::SaveFailedOnScreen.Add([this] { ShowSaveFailed(); }, this);
    if (PlayerData::SaveFailing()) ShowSaveFailed();
    // Loaded before the upgrade levels are applied and the gold is shown, so both work from the
    // loaded state.
    if (PlayerData* pd = PlayerData::instance) pd->LoadData();
    ApplyUpgradeLevels();
    // Written once directly, because GoldChanged is subscribed to only on the next line and would
    // not report the amount already there.
    ShowGold();
    untilDestroyed += PlayerData::GoldChanged.Add([this] { ShowGold(); }, this);
    // Without a stored choice the steering type is 0.
    SetStereringType(Preferences::GetInt("SteeringType", 0));
    if (PlayerData::tutorialCompleted == 0) CheckTutorialComplition();
    StartRoutine(MovePlayerMark(), "MovePlayerMark");
    StartRoutine(StartGame(), "StartGame");
    StartRoutine(AnnounceLevel(), "AnnounceLevel");
    FindInteractionButtons();
    SetCurrentPlayerCarInfo();
    SetUpFuelConsumption();
    SetUpBreaking();
    SetFuelInteractionButton(false, "", nullptr, true, false);
    if (Transform* t = playerTransform()) {
        playerVehicleController = t->sceneObject()->GetComponent<VehicleController>();
        if (VehicleController* c = playerVehicleController.Get()) c->SetControl(true);
        // Forces do not move a kinematic body, so the vehicle could not drive until this is
        // cleared.
        if (Rigidbody* body = t->sceneObject()->GetComponent<Rigidbody>()) body->isKinematic = false;
    }
    FindContainerTexts();
    // The direct calls above set up the starting car; these two repeat the same work for each car
    // changed to later.
    untilDestroyed += CarChanged().Add(this, &GameManager::SetUpBreaking);
    untilDestroyed += CarChanged().Add(this, &GameManager::SetUpFuelConsumption);
    // Missions leave the key as it was, so playing one neither creates nor removes the mark of a
    // free game.
    if (PlayerData::GetGameRegime() == GameRegime::Free) Preferences::SetInt("saveExist", 1);
}

void GameManager::ShowSaveFailed() {
    if (PopupInfo* label = popupInfo.Get()) label->ShowTimeIndependent(kSaveFailedMessage);
}

void GameManager::ShowGold() {
    if (Text* text = moneyText.Get()) text->text = std::to_string(PlayerData::Gold());
}

void GameManager::FindInteractionButtons() {
    auto find = [](const Ref<SceneObject>& go, Ref<Button>& button, Ref<Text>& text) {
        SceneObject* o = go.Get();
        if (!o) return;
        button = o->GetComponent<Button>();
        // The label is taken from the button's first child, so reordering the children in the
        // scene changes which text is found. Without a child the text reference stays as it was,
        // though the button is still set.
        if (Transform* first = o->transform()->GetChild(0)) text = first->sceneObject()->GetComponent<Text>();
    };
    find(interactionButtonGO, interactionButton, interactionButtonText);
    find(interactionRepairButtonGO, interactionRepairButton, interactionRepairButtonText);
}

Routine GameManager::StartGame() {
    co_await Wait::Seconds(1);
    // A second's wait normally puts this after AnnounceLevel, which waits one frame, so the level
    // is announced before play resumes.
    session()->Resume();
}

// Once every part of the scene has started, so that those that listen from their Start hear it.
Routine GameManager::AnnounceLevel() {
    co_await Wait::NextFrame();
    // Mission 4 is announced as 4; any regime other than Missions is announced as 0, whatever
    // `missionLevel` holds.
    session()->StartLevel(PlayerData::GetGameRegime() == GameRegime::Missions ? PlayerData::missionLevel : 0);
}

Routine GameManager::MovePlayerMark() {
    for (;;) {
        // Both are fetched anew each round, so after a change of car the mark moves to the new one
        // within about a second.
        SceneObject* mark = playerMark.Get();
        Transform* vehicle = playerTransform();
        // The mark sits 200 units above the vehicle and turns with it: a vehicle at height 3 puts
        // it at 203.
        if (mark && vehicle)
            mark->transform()->SetPositionAndRotation(vehicle->position() + Vector3(0, 200, 0),
                                                      vehicle->rotation());
        // Outside the test on purpose of the loop: with no mark or vehicle it must still wait, or
        // it would spin without ever giving the frame back.
        co_await Wait::Seconds(1);
    }
}

void GameManager::PlayTreeBreak() {
    if (AudioSource* sound = treeBreak.Get()) sound->Play();
}

void GameManager::Update() {
    // Asked again each frame, so the button follows the rewarded ad as it becomes available or is
    // used up.
    if (Button* earn = Earn.Get()) earn->SetInteractable(TolvaAdsManager::IsAvailableRewarded());
}

}  // namespace farm
