/*
 * Runs the trailer garage, which shows one trailer record at a time and sells it for gold. Opening
 * it finds the child buttons, takes the current record's index as numberCar and draws that item.
 * The arrows change numberCar and redraw, and Redraw in turn points _shown at the matching record,
 * which is what the price label and a purchase work on. Gold and records live in PlayerData, so
 * the lookups here allow for it being absent.
 */
#include "economy/GarageTrailerMenu.h"

#include <algorithm>
#include <optional>

#include "economy/CurrentRecord.h"
#include "economy/GarageDisplay.h"
#include "economy/GarageStats.h"
#include "menu/MenuController.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"

namespace farm {
using garage::ListValue;
using garage::SetLabel;

void GarageTrailerMenu::Describe(Fields<GarageTrailerMenu>& f) {
    DescribeShowcase(f);
    f("OwnedMark", &GarageTrailerMenu::OwnedMark);
}

Button* GarageTrailerMenu::Child(std::string_view path) const {
    Transform* t = transform()->Find(path);
    return t ? t->sceneObject()->GetComponent<Button>() : nullptr;
}

void GarageTrailerMenu::FindButtons() {
    // OnEnable comes here at each opening, but the listeners must be added once: a second set
    // would make one press of an arrow move two items.
    if (_found) return;
    _found = true;
    _buy = Child("buy");
    _left = Child("Left");
    _right = Child("Right");
    _earn = Child("TopMenu/EarnButton");
    _cheat = Child("cheat");
    if (Button* b = _earn.Get()) b->onClick.AddListener([this] { EarnButton(); }, this);
    if (Button* b = _left.Get()) b->onClick.AddListener([this] { ClickButtonArrow(0); }, this);
    if (Button* b = _right.Get()) b->onClick.AddListener([this] { ClickButtonArrow(1); }, this);
    if (Button* b = _buy.Get()) b->onClick.AddListener([this] { ClickButtonBuy(); }, this);
    if (Button* b = _cheat.Get()) {
        b->onClick.AddListener([this] { ClickButtonCheat(); }, this);
        b->sceneObject()->SetActive(Application::isDebugBuild());
    }
    untilDestroyed += TolvaAdsManager::AddRewardFor(this, &GarageTrailerMenu::GiveReward);
}

PlayerTrailer* GarageTrailerMenu::playerCurrentTrailer() const {
    PlayerData* pd = PlayerData::instance;
    return pd ? RecordAt(pd->playerTrailers, _shown) : nullptr;
}

int GarageTrailerMenu::lastIndex() const {
    const int records =
        PlayerData::instance ? static_cast<int>(PlayerData::instance->playerTrailers.size()) : 0;
    // With 5 slots and 3 records the last index is 2. With no records it is -1, so the right arrow
    // is off even at index 0.
    return std::min(countCar, records) - 1;
}

void GarageTrailerMenu::OnEnable() {
    FindButtons();
    countCar = kTrailerSlots;
    FindCurrent();
    Select(numberCar);
    Redraw();
    garage::ShowRewardedAdvert(this);
}

void GarageTrailerMenu::OnDisable() {
    TurnOffAll();
}

void GarageTrailerMenu::Update() {
    if (Button* earn = _earn.Get()) earn->SetInteractable(TolvaAdsManager::IsAvailableRewarded());
}

void GarageTrailerMenu::FindCurrent() {
    PlayerData* pd = PlayerData::instance;
    numberCar = pd ? FindCurrentRecord(pd->playerTrailers) : 0;
}

void GarageTrailerMenu::Select(int n) {
    PlayerData* pd = PlayerData::instance;
    // -1 stands for no record, so a failed selection can't leave the previous trailer open to
    // purchase.
    _shown = pd && MarkCurrentRecord(pd->playerTrailers, n) ? n : -1;
}

void GarageTrailerMenu::TurnOffAll() {
    garage::HideModels(CarList);
}

void GarageTrailerMenu::Redraw() {
    if (Button* left = _left.Get()) left->SetInteractable(numberCar > 0);
    if (Button* right = _right.Get()) right->SetInteractable(numberCar < lastIndex());
    // Selecting comes before playerCurrentTrailer below, which reads _shown. The index is passed
    // on without a check of bought, so browsing alone selects a trailer the player doesn't own.
    Select(numberCar);
    garage::ShowModel(CarList, numberCar);
    SetLabel(MoneyText, std::to_string(PlayerData::Gold()));
    garage::ShowName(NameText, NameList, numberCar);
    PlayerTrailer* trailer = playerCurrentTrailer();
    // Without a record the arrows, model, gold and name are already up to date, while the price
    // and stat lines keep their former text.
    if (!trailer) return;
    SetLabel(CostText, trailer->bought ? kOwnedLabel : std::to_string(trailer->price));
    if (Image* coin = CoinSpriteImage.Get()) coin->sceneObject()->SetActive(!trailer->bought);
    // One KList number serves all three stat lines; 2.0 prints as "2" and 1.5 as "1.5".
    const std::string k = GeneralNumber(ListValue(KList, numberCar));
    SetLabel(EngineText, "SPEED: " + k);
    SetLabel(BreaksText, "BREAKS: " + k);
    SetLabel(TiresText, "TIRES " + k);
    if (Button* buy = _buy.Get()) buy->sceneObject()->SetActive(!trailer->bought);
    if (SceneObject* owned = OwnedMark.Get()) owned->SetActive(trailer->bought);
}

void GarageTrailerMenu::ClickButtonArrow(int direction) {
    const std::optional<int> next = garage::Step(numberCar, direction, lastIndex());
    if (!next) return;
    numberCar = *next;
    Redraw();
}

void GarageTrailerMenu::ClickButtonBuy() {
    PlayerTrailer* trailer = playerCurrentTrailer();
    PlayerData* pd = PlayerData::instance;
    if (!trailer || !pd) return;
    if (trailer->bought) {
        if (MenuController* m = MenuController::instance) {
            // Saving comes before the level load, and neither happens where there is no
            // MenuController.
            pd->SaveData();
            m->LoadLevel(m->currentLevel(), m->levelName);
        }
        return;
    }
    // Gold equal to the price is enough: 100 gold buys a trailer costing 100 and leaves 0.
    if (PlayerData::Gold() < trailer->price) return;
    trailer->bought = true;
    PlayerData::SetGold(PlayerData::Gold() - trailer->price);
    // Both the bought flag and the reduced gold are set by now, so the save is asked for only once
    // the purchase is complete.
    pd->SavePurchases();
    Redraw();
}

void GarageTrailerMenu::ClickButtonCheat() {
    garage::AddCheatGold();
}

void GarageTrailerMenu::EarnButton() {
    garage::ShowRewardedAdvert(this);
}

void GarageTrailerMenu::GiveReward() {
    garage::PayReward(MoneyText);
}

}  // namespace farm
