#include "game/GameManager.h"

#include "economy/ShopCargo.h"
#include "feedback/PopupInfo.h"
#include "feedback/TextManager.h"
#include "game/CarView.h"
#include "game/HeadLights.h"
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
#include "state/PlayerData.h"
#include "tasks/TaskController.h"
#include "world/MonoPull.h"

namespace farm {

void GameManager::Describe(Fields<GameManager>& f) {
    using G = GameManager;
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
}

// ---- helpers -----------------------------------------------------------------------------------

void GameManager::SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void GameManager::SetShown(const Ref<Transform>& panel, bool shown) {
    if (Transform* t = panel.Get()) t->sceneObject()->SetActive(shown);
}

VehicleController* GameManager::ControllerOf(const CarView* car) const {
    return car ? car->GetComponent<VehicleController>() : nullptr;
}

PlayerCar* GameManager::currentPlayerCarInfo() const {
    PlayerData* pd = PlayerData::instance;
    return pd && _currentPlayerCarType ? pd->GetCarOfType(*_currentPlayerCarType) : nullptr;
}

// ---- creation ----------------------------------------------------------------------------------

void GameManager::Awake() {
    instance = this;
    if (MonoPull* p = pull.Get()) p->Init();
    ChooseStartingVehicle();
    HookIntoSaving();
}

void GameManager::HookIntoSaving() {
    FarmWorldHooks& hooks = PlayerData::worldHooks();
    hooks.vehicleViews = [this] {
        std::vector<Transform*> views;
        for (const Ref<CarView>& car : cars) views.push_back(car ? car->transform() : nullptr);
        return views;
    };
    hooks.hayTemplate = [this] { return hay.Get(); };
    hooks.cutGrassTemplate = [this] { return cutGrass.Get(); };
    hooks.feedTemplate = [this] { return feedPackage.Get(); };
}

void GameManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    FarmWorldHooks& hooks = PlayerData::worldHooks();
    hooks.vehicleViews = {};
    hooks.hayTemplate = hooks.cutGrassTemplate = hooks.feedTemplate = {};
}

void GameManager::ChooseStartingVehicle() {
    TurnOffCarsGUI();
    if (cars.empty() || !cars.front()) {
        Log::Error("GameManager has no vehicles to drive");
        return;
    }
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        for (const Ref<CarView>& car : cars) {
            if (!car) continue;
            SetShown(car->view, true);
            if (VehicleController* c = ControllerOf(car.Get())) c->SetEnabled(false);
        }
    }
    playerCar = cars.front();
    TaskController* missions = taskController.Get();
    if (PlayerData::GetGameRegime() == GameRegime::Missions && missions) {
        for (const Ref<CarView>& car : cars)
            if (car && car->type == missions->currentTask.carType) {
                playerCar = car;
                break;
            }
    }
    DriveView(*playerCar);
    if (CarView* car = playerCar.Get()) {
        for (ParticleSystem* particles : car->sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
            particles->sceneObject()->SetActive(true);
    }
    inDirt = false;
    if (PlayerData::GetGameRegime() == GameRegime::Missions && missions)
        if (Transform* start = missions->currentTask.startPosition.Get())
            playerCar->transform()->SetPositionAndRotation(start->position(), start->rotation());
}

// Steps shared by the start and every later change of vehicle.
void GameManager::DriveView(CarView& car) {
    SetShown(car.view, true);
    if (VehicleController* c = ControllerOf(&car)) c->SetEnabled(true);
    playerTransform = car.transform();
    if (ChaseCamera* camera = FindObjectOfType<ChaseCamera>()) camera->SetTarget(car.transform());
    playerHeadLights = car.sceneObject()->GetComponentInChildren<HeadLights>(true);
    if (!playerHeadLights) Log::Warning("There's no headlights on player's car");
    SetShown(commonGUI, true);
    SetShown(commonCarGUI, true);
    SetActiveIndividualGUI();
}

// ---- first frame -------------------------------------------------------------------------------

void GameManager::Start() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
    TolvaAdsManager::IncentivizedComplited.Remove(this, &GameManager::GiveReward);
    TolvaAdsManager::IncentivizedComplited.Add(this, &GameManager::GiveReward);
    if (Button* next = chooseNextCarButton.Get()) {
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener(this, &GameManager::ChooseNextCar);
    }
    if (PlayerData* pd = PlayerData::instance) pd->LoadData();
    ShowGold();
    PlayerData::GoldChanged.Add([this] { ShowGold(); }, this);
    SetStereringType(Preferences::GetInt("SteeringType", 0));
    StartRoutine(MovePlayerMark(), "MovePlayerMark");
    StartRoutine(StartGame(), "StartGame");
    FindInteractionButtons();
    SetCurrentPlayerCarInfo();
    SetUpFuelConsumption();
    SetUpBreaking();
    SetFuelInteractionButton(false, "", nullptr, true, false);
    if (Transform* t = playerTransform.Get()) {
        playerVehicleController = t->sceneObject()->GetComponent<VehicleController>();
        if (VehicleController* c = playerVehicleController.Get()) c->SetControl(true);
        if (Rigidbody* body = t->sceneObject()->GetComponent<Rigidbody>()) body->isKinematic = false;
    }
    FindContainerTexts();
    CarChanged.Add(this, &GameManager::SetUpBreaking);
    CarChanged.Add(this, &GameManager::SetUpFuelConsumption);
    if (PlayerData::GetGameRegime() == GameRegime::Free) Preferences::SetInt("saveExist", 1);
}

void GameManager::ShowGold() {
    if (Text* text = moneyText.Get()) text->text = std::to_string(PlayerData::Gold());
}

void GameManager::FindInteractionButtons() {
    auto find = [](const Ref<SceneObject>& go, Ref<Button>& button, Ref<Text>& text) {
        SceneObject* o = go.Get();
        if (!o) return;
        button = o->GetComponent<Button>();
        if (Transform* first = o->transform()->GetChild(0)) text = first->sceneObject()->GetComponent<Text>();
    };
    find(interactionButtonGO, interactionButton, interactionButtonText);
    find(interactionRepairButtonGO, interactionRepairButton, interactionRepairButtonText);
}

void GameManager::FindContainerTexts() {
    struct Panel {
        const Ref<Transform>* gui;
        const char* missing;
    };
    const Panel panels[] = {{&individualHarvesterGUI, "No container text for harvester"},
                            {&individualSeederGUI, "No container text for seeder"},
                            {&individualFertilizerGUI, "No container text for fertilizer"},
                            {&individualMilkTruckGUI, "No container text for milkTruck"}};
    for (const Panel& p : panels) {
        Transform* gui = p.gui->Get();
        Transform* holder = gui ? gui->Find("ContainerPercentage") : nullptr;
        Text* text = holder ? holder->sceneObject()->GetComponentInChildren<Text>(true) : nullptr;
        if (!text) Log::Error(p.missing);
        if (p.gui == &individualMilkTruckGUI) containerMilkTruckText = text;
    }
}

Routine GameManager::StartGame() {
    co_await Wait::Seconds(1);
    Time::SetTimeScale(1);
}

Routine GameManager::MovePlayerMark() {
    for (;;) {
        SceneObject* mark = playerMark.Get();
        Transform* vehicle = playerTransform.Get();
        if (mark && vehicle)
            mark->transform()->SetPositionAndRotation(vehicle->position() + Vector3(0, 200, 0),
                                                      vehicle->rotation());
        co_await Wait::Seconds(1);
    }
}

void GameManager::Update() {
    if (Button* earn = Earn.Get()) earn->SetInteractable(TolvaAdsManager::IsAvailableRewarded());
}

// ---- vehicle selection -------------------------------------------------------------------------

void GameManager::SetCurrentPlayerCarInfo() {
    PlayerData* pd = PlayerData::instance;
    _currentPlayerCarType.reset();
    if (!pd) return;
    PlayerCar* record = nullptr;
    if (PlayerData::GetGameRegime() == GameRegime::Free)
        record = pd->GetCurrentCar();
    else if (TaskController* missions = taskController.Get())
        record = pd->GetCarOfType(missions->currentTask.carType);
    if (!record) {
        Log::Info("LoadDefault car");
        record = pd->GetCarOfType(CarType::Traktor);
    }
    if (record) _currentPlayerCarType = record->type;
}

void GameManager::ChooseCar(CarType type) {
    CarView* next = nullptr;
    for (const Ref<CarView>& car : cars)
        if (car && car->type == type) {
            next = car.Get();
            break;
        }
    if (!next) {
        Log::Error("GameManager has no vehicle of the kind asked for");
        return;
    }
    TurnOffCarsGUI();
    if (VehicleController* c = ControllerOf(playerCar.Get())) c->SetEnabled(false);
    playerCar = next;
    DriveView(*next);
    _currentPlayerCarType = next->type;
    CarChanged.Invoke();
}

void GameManager::ChooseNextCar() {
    if (cars.empty()) return;
    size_t at = 0;
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i].Get() == playerCar.Get()) at = i;
    CarView* next = cars[(at + 1) % cars.size()].Get();
    if (!next) return;
    TurnOffCarsGUI();
    if (VehicleController* c = ControllerOf(playerCar.Get())) c->SetEnabled(false);
    playerCar = next;
    DriveView(*next);
    _currentPlayerCarType = next->type;
    CarChanged.Invoke();
}

void GameManager::SetStereringType(int i) {
    PlayerData::steeringType = i;
    Transform* t = playerTransform.Get();
    VehicleController* c = t ? t->sceneObject()->GetComponent<VehicleController>() : nullptr;
    if (!c) return;
    Log::Info(c->name());
    switch (i) {
        case 1:
            c->useSteeringWheel = true, c->useTiltSteering = false;
            break;
        case 2:
            c->useTiltSteering = true, c->useSteeringWheel = false;
            break;
        case 3:
            c->useSteeringWheel = false, c->useTiltSteering = false;
            break;
        default:
            break;  // the controller keeps its own setting
    }
}

// ---- panels and buttons ------------------------------------------------------------------------

void GameManager::TurnOffCarsGUI() {
    for (const Ref<Transform>* panel :
         {&individualHarvesterGUI, &individualFertilizerGUI, &individualSeederGUI, &individualPlowGUI,
          &individualSprinklerGUI, &individualJCBGUI, &individualPricepGUI, &individualMilkTruckGUI})
        SetShown(*panel, false);
}

void GameManager::SetActiveIndividualGUI() {
    CarView* car = playerCar.Get();
    if (!car) return;
    switch (car->type) {
        case CarType::Harvester:
            SetShown(individualHarvesterGUI, true);
            break;
        case CarType::JCB:
            SetShown(individualJCBGUI, true);
            break;
        case CarType::MilkTruck:
            SetShown(individualMilkTruckGUI, true);
            break;
        case CarType::Traktor:
            Log::Info("Here you can set individual GUI for Traktor");
            break;
    }
}

void GameManager::SetOnTrailersGUI(TraktorInstrumentType type) {
    if (type == TraktorInstrumentType::PricepContainer) SetShown(individualPricepGUI, true);
}

void GameManager::SetOffTrailersGUI() {
    for (const Ref<Transform>* panel : {&individualFertilizerGUI, &individualSeederGUI, &individualPlowGUI,
                                        &individualSprinklerGUI, &individualJCBGUI, &individualPricepGUI})
        SetShown(*panel, false);
}

namespace {

void OfferButton(const Ref<SceneObject>& subText, const Ref<SceneObject>& buttonObject,
                 const Ref<Button>& button, const Ref<Text>& label, bool setActive, const std::string& text,
                 std::function<void()> action, bool interactible, bool setActiveSubtext) {
    if (SceneObject* s = subText.Get()) s->SetActive(setActiveSubtext);
    if (SceneObject* b = buttonObject.Get()) b->SetActive(setActive);
    Button* btn = button.Get();
    if (!btn) return;
    btn->SetInteractable(interactible);
    if (Text* t = label.Get()) t->text = text;
    btn->onClick.RemoveAllListeners();
    if (action) btn->onClick.AddListener(std::move(action));
    // One press and the button goes away.
    if (setActive)
        btn->onClick.AddListener([buttonObject] {
            if (SceneObject* b = buttonObject.Get()) b->SetActive(false);
        });
}

}  // namespace

void GameManager::SetFuelInteractionButton(bool setActive, const std::string& text,
                                           std::function<void()> action, bool interactible,
                                           bool setActiveSubtext) {
    OfferButton(interactionSubTextGO, interactionButtonGO, interactionButton, interactionButtonText,
                setActive, text, std::move(action), interactible, setActiveSubtext);
}

void GameManager::SetRepairInteractionButton(bool setActive, const std::string& text,
                                             std::function<void()> action, bool interactible,
                                             bool setActiveSubtext) {
    OfferButton(interactionRepairSubTextGO, interactionRepairButtonGO, interactionRepairButton,
                interactionRepairButtonText, setActive, text, std::move(action), interactible,
                setActiveSubtext);
}

void GameManager::SetOnIndividualGUI() {
    // Shows the panel of a coupled implement; nothing is coupled until the fields controller joins.
}

void GameManager::SetShop(bool setActive) {
    Button* button = shopButton.Get();
    if (!button) return;
    button->sceneObject()->SetActive(setActive);
    if (!setActive) Time::SetTimeScale(1);
    if (button->onClick.GetPersistentEventCount() > 0) return;
    // Added on every call, as the scene gives the button nothing of its own; pressing runs them all.
    button->onClick.AddListener(
        [this] {
            if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
            SetShown(shopMenu, true);
            SetShown(dashboardCanvas, false);
            if (Button* b = shopButton.Get()) b->sceneObject()->SetActive(false);
            Time::SetTimeScale(0);
        },
        this);
}

void GameManager::SetGarage(bool setActive) {
    Button* button = garageButton.Get();
    if (!button) return;
    button->sceneObject()->SetActive(setActive);
    if (button->onClick.GetPersistentEventCount() > 0) return;
    button->onClick.AddListener(
        [this] {
            SetShown(garageMenu, true);
            SetShown(dashboardCanvas, false);
        },
        this);
}

void GameManager::SetSellButton(bool setActive, CargoContainer* cargoContainer) {
    if (Button* button = sellButton.Get()) button->sceneObject()->SetActive(setActive);
    if (!cargoContainer) return;  // the handler it had stays
}

void GameManager::SetHomeStore(const ShopCargo& shopCargo) {
    if (!shopCargo.FertilizerBought() && !shopCargo.SeedsBought()) return;
    // The counter's write is its notification.
    if (TaskController* missions = taskController.Get())
        missions->SetDeliveredToHomeStore(missions->DeliveredToHomeStore() + 1);
    if (PopupInfo* p = popupInfo.Get()) p->Show("You successfully delivered your purchases.");
}

void GameManager::EnableElementsForPlayerGUI(bool enable) {
    Transform* person = playerPerson.Get();
    if (!person || !person->sceneObject()->activeSelf()) return;
    if (Button* map = playerMapButton.Get()) map->sceneObject()->SetActive(enable);
}

void GameManager::ChangeLight() {
    HeadLights* lights = playerHeadLights.Get();
    if (!lights) return;
    const LightStates state = lights->ChangeLight();
    SetShown(lightOff, false);
    SetShown(lightNear, false);
    SetShown(lightFar, false);
    SetShown(state == LightStates::OFF ? lightOff : state == LightStates::NEAR ? lightNear : lightFar, true);
}

void GameManager::EarnButton() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowRewarded();
}

void GameManager::GiveReward() {
    PlayerData::SetGold(PlayerData::Gold() + 50);
    if (PlayerData* pd = PlayerData::instance) pd->SaveData();
    ShowGold();
}

}  // namespace farm
