/*
 * Sells engine, brake and steering levels for one vehicle and shows their prices. Each opening
 * first chooses the vehicle type, from the menu's regime or from the vehicle driven in the game,
 * and then redraws. Only the type is kept; plCar looks the record up again for each redraw or
 * purchase. The three upgrade buttons share Upgrade, which takes the gold, raises the level,
 * redraws, saves and lets a running game apply the change.
 */
#include "economy/UpgradeController.h"

#include "menu/MenuController.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/TolvaAdsManager.h"
#include "session/CarView.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->text = std::move(value);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

// The key is the level the vehicle has now, so the price is that of the step to the next one. A
// level with no entry costs 0, which Upgrade would give for nothing, so the tables need an entry
// for each level below kLastLevel.
int PriceAt(const std::map<int, int>& prices, int level) {
    auto it = prices.find(level);
    return it == prices.end() ? 0 : it->second;
}

}  // namespace

void UpgradeController::Describe(Fields<UpgradeController>& f) {
    using U = UpgradeController;
    f("Earn", &U::Earn)("moneyText", &U::moneyText)("engineText", &U::engineText)("breaksText",
                                                                                  &U::breaksText);
    f("steerText", &U::steerText)("engineLevelText", &U::engineLevelText)("breaksLevelText",
                                                                          &U::breaksLevelText);
    f("steerLevelText", &U::steerLevelText)("engineButton", &U::engineButton)("breaksButton",
                                                                              &U::breaksButton);
    f("towButton", &U::towButton)("missionButton", &U::missionButton)("garageButton", &U::garageButton);
    f("startButton", &U::startButton)("garageCamera", &U::garageCamera)("mainCamera", &U::mainCamera);
    f("towCamera", &U::towCamera)("loggingCamera", &U::loggingCamera)("harvesterCamera", &U::harvesterCamera);
    f("kirovetsCamera", &U::kirovetsCamera)("uazCamera", &U::uazCamera)("krazCamera", &U::krazCamera);
    f("fuelTruckCamera", &U::fuelTruckCamera)("loggingTractorCamera", &U::loggingTractorCamera);
    f("mazCamera", &U::mazCamera)("CarList", &U::CarList);
    f.Action("UpgradeEngine", &U::UpgradeEngine).Action("UpgradeBreaks", &U::UpgradeBreaks);
    f.Action("UpgradeSteering", &U::UpgradeSteering).Action("EarnButton", &U::EarnButton);
}

PlayerCar* UpgradeController::plCar() const {
    PlayerData* pd = PlayerData::instance;
    return pd && _plCarType ? pd->GetCarOfType(*_plCarType) : nullptr;
}

void UpgradeController::OnEnable() {
    _reward = TolvaAdsManager::AddRewardFor(this, &UpgradeController::GiveReward);
    PlayerData* pd = PlayerData::instance;
    // Cleared first, so if no vehicle is found this time plCar gives null and the upgrade buttons
    // do nothing, instead of changing the vehicle of an earlier opening.
    _plCarType.reset();
    if (SceneManager::activeSceneName() == "menu") {
        if (MenuController* menu = MenuController::instance) SetUpInMenu(*menu);
    } else if (Session* session = Session::Current(); session && session->game() && pd) {
        if (CarView* car = session->car()) _plCarType = car->type;
    }
    // Drawn only after the type is chosen, since the prices and levels come from that vehicle's
    // record.
    Redraw();
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowRewarded(this);
}

void UpgradeController::SetUpInMenu(const MenuController& menu) {
    PlayerData* pd = PlayerData::instance;
    const bool free = menu.gameRegime == GameRegime::Free;
    // Outside the free regime the menu's chosen type decides. In the free regime it is the current
    // vehicle, then the first record, and with no records the type stays unset.
    if (!free) {
        _plCarType = menu.carType;
    } else if (PlayerCar* current = pd ? pd->GetCurrentCar() : nullptr) {
        _plCarType = current->type;
    } else if (pd && !pd->playerCars.empty()) {
        _plCarType = pd->playerCars[0].type;  // a new game has no current vehicle yet: the first is driven
    }
    // All cameras go off before the regime's own are switched on, so none stays on from an earlier
    // opening with another regime or vehicle.
    for (const Ref<SceneObject>* camera :
         {&garageCamera, &mainCamera, &towCamera, &loggingCamera, &harvesterCamera, &kirovetsCamera,
          &uazCamera, &krazCamera, &fuelTruckCamera, &loggingTractorCamera, &mazCamera})
        SetShown(*camera, false);
    if (free) {
        SetShown(mainCamera, true);
        SetShown(garageCamera, true);
    } else if (menu.carType == CarType::Harvester) {
        SetShown(loggingCamera, true);
    } else if (menu.carType == CarType::Traktor) {
        SetShown(harvesterCamera, true);
    }
    SetShown(missionButton, !free);
    SetShown(startButton, !free);
    SetShown(garageButton, free);
    // Needs the type chosen above. This is the one call that shows a model, so opening the upgrade
    // menu during a game shows none.
    ShowModel(true);
}

void UpgradeController::ShowModel(bool shown) {
    for (const Ref<SceneObject>& model : CarList) SetShown(model, false);
    // An unset type becomes the list's size, which the range check below rejects. A type beyond
    // the list, such as 5 with 3 models, is rejected the same way, leaving every model hidden.
    const size_t at = _plCarType ? static_cast<size_t>(*_plCarType) : CarList.size();
    if (shown && at < CarList.size()) SetShown(CarList[at], true);
}

void UpgradeController::OnDisable() {
    ShowModel(false);
}

void UpgradeController::Update() {
    if (Button* earn = Earn.Get()) earn->SetInteractable(TolvaAdsManager::IsAvailableRewarded());
}

void UpgradeController::Redraw() {
    SetText(moneyText, std::to_string(PlayerData::Gold()));
    PlayerCar* car = plCar();
    // With no vehicle only the gold is refreshed; the prices, levels and buttons stay as they
    // were.
    if (!car) return;
    SetText(engineText, std::to_string(PriceAt(PlayerData::EngineUpgrade, car->engineUpgrade)));
    SetText(breaksText, std::to_string(PriceAt(PlayerData::BreaksUpgrade, car->brakeUpgrade)));
    SetText(steerText, std::to_string(PriceAt(PlayerData::SteerUpgrade, car->steerUpgrade)));
    SetText(engineLevelText, "LEVEL " + std::to_string(car->engineUpgrade));
    SetText(breaksLevelText, "LEVEL " + std::to_string(car->brakeUpgrade));
    SetText(steerLevelText, "LEVEL " + std::to_string(car->steerUpgrade));
    // A button goes off only at the last level. It stays on when the gold is short, and Upgrade
    // then returns without changing anything.
    if (Button* b = engineButton.Get()) b->SetInteractable(car->engineUpgrade != kLastLevel);
    if (Button* b = breaksButton.Get()) b->SetInteractable(car->brakeUpgrade != kLastLevel);
    if (Button* b = towButton.Get()) b->SetInteractable(car->steerUpgrade != kLastLevel);
}

// The level is a reference into the player's record, so raising it here changes the record itself.
// From level 3 the price under 3 is paid and the level becomes 4; the last step is from 10 to 11.
void UpgradeController::Upgrade(int& level, const std::map<int, int>& prices) {
    if (level >= kLastLevel) return;
    const int price = PriceAt(prices, level);
    if (PlayerData::Gold() < price) return;
    PlayerData::SetGold(PlayerData::Gold() - price);
    level += 1;
    // Runs after both changes, so it shows the remaining gold and the price of the following
    // level.
    Redraw();
    if (PlayerData* pd = PlayerData::instance) pd->SavePurchases();
    // In the game the driven vehicle answers to the new level at once.
    if (GameControls* game = Session::Game()) game->ApplyUpgradeLevels();
}

void UpgradeController::UpgradeEngine() {
    if (PlayerCar* car = plCar()) Upgrade(car->engineUpgrade, PlayerData::EngineUpgrade);
}
void UpgradeController::UpgradeBreaks() {
    if (PlayerCar* car = plCar()) Upgrade(car->brakeUpgrade, PlayerData::BreaksUpgrade);
}
void UpgradeController::UpgradeSteering() {
    if (PlayerCar* car = plCar()) Upgrade(car->steerUpgrade, PlayerData::SteerUpgrade);
}

void UpgradeController::EarnButton() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowRewarded(this);
}

void UpgradeController::GiveReward() {
    PlayerData::SetGold(PlayerData::Gold() + 50);
    if (PlayerData* pd = PlayerData::instance) pd->SaveData();
    // The reward changes neither prices nor levels, so the gold line is the only text to refresh.
    SetText(moneyText, std::to_string(PlayerData::Gold()));
}

}  // namespace farm
