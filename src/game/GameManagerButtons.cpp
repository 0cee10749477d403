// The HUD's buttons: the offered refill and repair buttons, shop, garage, sale, home store, map,
// and the earn button with its reward.

#include "economy/ShopCargo.h"
#include "feedback/PopupInfo.h"
#include "fields/CargoContainer.h"
#include "fields/FieldsController.h"
#include "game/GameManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {

namespace {

// Both service buttons are offered and withdrawn through here. Old listeners are cleared on every
// call, so a renewed offer replaces the earlier action instead of running beside it, and a
// withdrawal without an action leaves the button with nothing to run. When the Button is missing,
// only the visibility of the two objects is changed.
void OfferButton(const Ref<SceneObject>& subText, const Ref<SceneObject>& buttonObject,
                 const Ref<Button>& button, const Ref<Text>& label, bool setActive, const std::string& text,
                 OwnedAction action, bool interactible, bool setActiveSubtext) {
    if (SceneObject* s = subText.Get()) s->SetActive(setActiveSubtext);
    if (SceneObject* b = buttonObject.Get()) b->SetActive(setActive);
    Button* btn = button.Get();
    if (!btn) return;
    btn->SetInteractable(interactible);
    if (Text* t = label.Get()) t->text = text;
    btn->onClick.RemoveAllListeners();
    // The button keeps the action no longer than its owner lives.
    if (action) {
        // Read before the move: the order in which the arguments of one call are evaluated is
        // unspecified, so asking for the owner inside AddListener could happen after Take() has
        // already run.
        const Object* owner = action.owner();
        btn->onClick.AddListener(std::move(action).Take(), owner);
    }
    // One press and the button goes away, and its price with it.
    if (setActive)
        btn->onClick.AddListener(
            [buttonObject, subText] {
                // The lambda keeps its own copies of the Refs, because the parameters are gone by
                // the time of a press. Each is resolved again then, and one that no longer
                // resolves is skipped.
                if (SceneObject* b = buttonObject.Get()) b->SetActive(false);
                if (SceneObject* s = subText.Get()) s->SetActive(false);
            },
            btn);
}

}  // namespace

void GameManager::SetFuelInteractionButton(bool setActive, const std::string& text, OwnedAction action,
                                           bool interactible, bool setActiveSubtext) {
    // The price text comes before the button object. Both have the same type, so swapping them
    // would still compile and hide the wrong one.
    OfferButton(interactionSubTextGO, interactionButtonGO, interactionButton, interactionButtonText,
                setActive, text, std::move(action), interactible, setActiveSubtext);
}

void GameManager::SetRepairInteractionButton(bool setActive, const std::string& text, OwnedAction action,
                                             bool interactible, bool setActiveSubtext) {
    OfferButton(interactionRepairSubTextGO, interactionRepairButtonGO, interactionRepairButton,
                interactionRepairButtonText, setActive, text, std::move(action), interactible,
                setActiveSubtext);
}

void GameManager::SetServiceButtonPressable(bool repair, bool pressable) {
    Button* button = (repair ? interactionRepairButton : interactionButton).Get();
    // A withdrawn button is left alone; its next offer sets the interactable state itself in
    // OfferButton.
    if (button && button->sceneObject()->activeSelf()) button->SetInteractable(pressable);
}

void GameManager::SetShop(bool setActive) {
    Button* button = shopButton.Get();
    if (!button) return;
    button->sceneObject()->SetActive(setActive);
    // Hiding the button ends the pause that its press began.
    if (!setActive) session()->Resume();
    if (button->onClick.GetPersistentEventCount() > 0) return;
    // Added on every call, as the scene gives the button nothing of its own; pressing runs them all.
    button->onClick.AddListener(
        [this] {
            if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
            SetShown(shopMenu, true);
            SetShown(dashboardCanvas, false);
            // Hidden directly and not through SetShop(false), which would resume the session while
            // the shop menu is open.
            if (Button* b = shopButton.Get()) b->sceneObject()->SetActive(false);
            session()->Pause();
        },
        this);
}

// Opening the garage does not pause the session, so unlike SetShop there is nothing to resume when
// the button is hidden.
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
    Button* button = sellButton.Get();
    if (!button) return;
    // One press must sell one container: without this, containers offered earlier would be sold
    // along with the latest.
    button->onClick.RemoveAllListeners();
    // Held as a Ref because the container can disappear between the offer and the press; SellCargo
    // then receives null and only hides the button.
    Ref<CargoContainer> container = cargoContainer;
    button->onClick.AddListener([this, container] { SellCargo(container.Get()); }, this);
}

void GameManager::SellCargo(CargoContainer* container) {
    if (Button* button = sellButton.Get()) button->sceneObject()->SetActive(false);
    if (!container) return;  // gone since the button was offered
    FieldsController* fields = fieldsController.Get();
    const int value = fields ? fields->CountCargoValue(container->Trailer()) : 0;
    // With 300 gold and cargo worth 120, the balance becomes 420 and the popup says "Sold for
    // 120". Without a fields controller the value is 0.
    PlayerData::SetGold(PlayerData::Gold() + value);
    if (PopupInfo* p = popupInfo.Get()) p->Show("Sold for " + std::to_string(value));
    container->SetContainerCapacity(0);
    // The counter's write is its notification.
    if (TaskController* missions = taskController.Get()) missions->SetSoldMilk(missions->SoldMilk() + 1);
}

void GameManager::SetHomeStore(const ShopCargo& shopCargo) {
    // Either kind of goods is enough, and a trailer bringing both still counts as one delivery.
    if (!shopCargo.FertilizerBought() && !shopCargo.SeedsBought()) return;
    // The counter's write is its notification.
    if (TaskController* missions = taskController.Get())
        missions->SetDeliveredToHomeStore(missions->DeliveredToHomeStore() + 1);
    if (PopupInfo* p = popupInfo.Get()) p->Show("You successfully delivered your purchases.");
}

void GameManager::EnableElementsForPlayerGUI(bool enable) {
    Transform* person = playerPerson.Get();
    // While the player's person is absent or inactive, the map button keeps its present state,
    // whichever value is passed.
    if (!person || !person->sceneObject()->activeSelf()) return;
    if (Button* map = playerMapButton.Get()) map->sceneObject()->SetActive(enable);
}

// Nothing is paid here; the gold is added in GiveReward.
void GameManager::EarnButton() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowRewarded(this);
}

void GameManager::GiveReward() {
    PlayerData::SetGold(PlayerData::Gold() + 50);
    if (PlayerData* pd = PlayerData::instance) pd->SaveData();
    // Comes after the balance has changed, so the display is refreshed for the new amount.
    ShowGold();
}

}  // namespace farm
