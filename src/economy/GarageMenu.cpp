/*
 * Lets the player browse the vehicle records, buy one and drive off in it, both in the main menu
 * and over the running game scene. OnEnable finds the current record and draws it; the arrows
 * change numberCar and call Redraw, which selects the record again through Select. Buying and
 * driving share one button, whose meaning depends on whether the shown vehicle is owned. The
 * presence of a MenuController decides if driving loads a level or swaps the vehicle in place.
 */
#include "economy/GarageMenu.h"

#include <optional>

#include "economy/CurrentRecord.h"
#include "economy/GarageDisplay.h"
#include "economy/GarageStats.h"
#include "menu/MenuController.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/TolvaAdsManager.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// The game scene's button that opens the garage; none in the main menu.
Button* GarageButton() {
    Session* session = Session::Current();
    // Redraw also uses a non-null result as the sign that the garage was opened inside the game
    // scene.
    return session ? session->HudWidget<Button>("Canvas", "GarageButton") : nullptr;
}

}  // namespace
using garage::ListValue;
using garage::SetLabel;

void GarageMenu::Describe(Fields<GarageMenu>& f) {
    using G = GarageMenu;
    DescribeShowcase(f);
    f("Earn", &G::Earn)("LeftButton", &G::LeftButton)("RightButton", &G::RightButton);
    f("cheatButton", &G::cheatButton)("CameraObject", &G::CameraObject)("dashboardCanvas",
                                                                        &G::dashboardCanvas);
}

MenuController* GarageMenu::menu() const {
    return MenuController::instance;
}

PlayerCar* GarageMenu::playerCurrentCar() const {
    PlayerData* pd = PlayerData::instance;
    // Select leaves _shown at -1 when it has no valid record, which gives null here and stops
    // Redraw and ClickButtonBuy.
    return pd ? RecordAt(pd->playerCars, _shown) : nullptr;
}

void GarageMenu::Start() {
    countCar = PlayerData::instance ? static_cast<int>(PlayerData::instance->playerCars.size()) : 0;
    // The subscription lasts until the component is destroyed, not until it is disabled. It is
    // made with the same pointer that EarnButton passes as the asker.
    untilDestroyed += TolvaAdsManager::AddRewardFor(this, &GarageMenu::GiveReward);
}

void GarageMenu::OnEnable() {
    if (SceneObject* cheat = cheatButton.Get()) cheat->SetActive(Application::isDebugBuild());
    if (Button* garage = GarageButton()) garage->sceneObject()->SetActive(false);
    if (SceneObject* camera = CameraObject.Get()) camera->SetActive(true);
    // The records are counted again on each opening, because the arrows' limits depend on the
    // present list.
    countCar = PlayerData::instance ? static_cast<int>(PlayerData::instance->playerCars.size()) : 0;
    FindCurrent();
    Select(numberCar);
    Redraw();
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
}

void GarageMenu::OnDisable() {
    // Closing the garage would otherwise leave the last shown vehicle model standing.
    TurnOffAll();
}

void GarageMenu::Update() {
    // A debug build keeps the button usable with no advert loaded.
    if (Button* earn = Earn.Get())
        earn->SetInteractable(TolvaAdsManager::IsAvailableRewarded() || Application::isDebugBuild());
}

void GarageMenu::FindCurrent() {
    PlayerData* pd = PlayerData::instance;
    numberCar = pd ? FindCurrentRecord(pd->playerCars) : 0;
}

void GarageMenu::Select(int n) {
    PlayerData* pd = PlayerData::instance;
    // Browsing already moves the current mark in the player's records, for vehicles not yet bought
    // as well.
    _shown = pd && MarkCurrentRecord(pd->playerCars, n) ? n : -1;
}

void GarageMenu::TurnOffAll() {
    garage::HideModels(CarList);
}

void GarageMenu::Redraw() {
    // With three vehicles, index 0 disables the left arrow and index 2 the right one; a single
    // vehicle disables both.
    if (Button* left = LeftButton.Get()) left->SetInteractable(numberCar > 0);
    if (Button* right = RightButton.Get()) right->SetInteractable(numberCar < countCar - 1);
    Select(numberCar);
    garage::ShowModel(CarList, numberCar);
    SetLabel(MoneyText, std::to_string(PlayerData::Gold()));
    garage::ShowName(NameText, NameList, numberCar);
    PlayerCar* car = playerCurrentCar();
    // Without a record the model, gold and name are already drawn, but the price and the upgrade
    // figures keep their previous text.
    if (!car) return;
    SetLabel(CostText, car->bought ? kOwnedLabel : std::to_string(car->price));
    // The coin belongs to a price, so it disappears once the owned label replaces the number.
    // Inside the game scene its parent object is switched along with it.
    if (Image* coin = CoinSpriteImage.Get()) {
        coin->sceneObject()->SetActive(!car->bought);
        if (GarageButton())
            if (Transform* parent = coin->transform()->parent())
                parent->sceneObject()->SetActive(!car->bought);
    }
    const float k = ListValue(KList, numberCar);
    // The upgrade factor counts double for speed: a base of 50, a factor of 2 and engine level 3
    // give 50 + 2 * 3 * 2 = 62. Brakes and tires have no base value, so one is added to their
    // level; level 0 then shows the factor itself instead of 0.
    SetLabel(EngineText,
             "SPEED: " + GeneralNumber(ListValue(SpeedList, numberCar) + k * float(car->engineUpgrade) * 2));
    SetLabel(BreaksText, "BREAKS: " + GeneralNumber(k * float(car->brakeUpgrade + 1)));
    SetLabel(TiresText, "TIRES " + GeneralNumber(k * float(car->steerUpgrade + 1)));
}

void GarageMenu::ClickButtonArrow(int direction) {
    const std::optional<int> next = garage::Step(numberCar, direction, countCar - 1);
    if (!next) return;
    numberCar = *next;
    Redraw();
}

void GarageMenu::ClickButtonBuy() {
    PlayerCar* car = playerCurrentCar();
    PlayerData* pd = PlayerData::instance;
    if (!car || !pd) return;
    if (car->bought) {
        // In the main menu the vehicle's own fuel and durability must be copied before saving and
        // loading, since the level starts from them.
        if (MenuController* m = menu()) {
            PlayerData::SetFuel(car->tankVolume);
            PlayerData::MaxFuel = car->MAXTANKVOLUME;
            PlayerData::SetDurability(car->durability);
            PlayerData::MaxDurability = car->MAXDURABILITY;
            pd->SavePurchases();  // the choice, which the game scene's load takes from the file
            m->LoadLevel(m->currentLevel(), m->levelName);
            return;
        }
        // With no menu the game is already running, so the vehicle is exchanged in place. This
        // object goes inactive last, after the dashboard is back, and OnDisable then hides the
        // models.
        if (SceneObject* dashboard = dashboardCanvas.Get()) dashboard->SetActive(true);
        if (GameControls* game = Session::Game()) game->ChooseCar(car->type);
        if (SceneObject* camera = CameraObject.Get()) camera->SetActive(false);
        sceneObject()->SetActive(false);
        return;
    }
    // Gold equal to the price is enough: 500 for a price of 500 leaves 0. Too little gold ends the
    // press without a message.
    if (PlayerData::Gold() < car->price) return;
    car->bought = true;
    PlayerData::SetGold(PlayerData::Gold() - car->price);
    car->tankVolume = 100.0f;
    PlayerData::SetFuel(100.0f);
    PlayerData::MaxFuel = 100.0f;
    PlayerData::SetDurability(100.0f);
    PlayerData::MaxDurability = 100.0f;
    // The gold is spent at once: the vehicle goes into the save with it.
    pd->SavePurchases();
    // The garage stays open after a purchase. The redraw swaps the price for the owned label, and
    // the next press of the same button drives the vehicle.
    Redraw();
}

void GarageMenu::ClickButtonCheat() {
    garage::AddCheatGold();
}

void GarageMenu::EarnButton() {
    garage::ShowRewardedAdvert(this);
}

void GarageMenu::GiveReward() {
    garage::PayReward(MoneyText);
}

}  // namespace farm
