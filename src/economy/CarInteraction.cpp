#include "economy/CarInteraction.h"

#include <optional>

#include "feedback/AudioManager.h"
#include "feedback/PopupInfo.h"
#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

constexpr float kServiceBelow = 0.8f;  // a service is offered below 80 % of the maximum

// The task action each kind of point serves; nullopt: never highlighted. Forest keeps its own.
std::optional<ItemType> ServedAction(CarEvents kind) {
    switch (kind) {
        case CarEvents::Refilling:
            return ItemType::Refuel;
        case CarEvents::Repairing:
            return ItemType::Repaired;
        case CarEvents::Shop:
        case CarEvents::UnloadingArea:
            return ItemType::FeedBought;
        case CarEvents::Home:
            return ItemType::DeliveredToHomeStore;
        case CarEvents::AreaForMixer:
            return ItemType::MixerToField;
        case CarEvents::FeederArea:
            return ItemType::MixerToFeeder;
        case CarEvents::MilkStaion:
            return ItemType::TakeMilk;
        case CarEvents::DairyFactory:
            return ItemType::SoldMilk;
        default:
            return std::nullopt;
    }
}

TaskController* Missions() {
    return GameManager::instance ? GameManager::instance->taskController.Get() : nullptr;
}

void Popup(const std::string& text) {
    if (GameManager* gm = GameManager::instance)
        if (PopupInfo* p = gm->popupInfo.Get()) p->Show(text);
}

void PlayBackground(std::string_view clip) {
    if (AudioManager* audio = AudioManager::instance) audio->PlayBackgroundClip(clip, true);
}

void ShowAdvert() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
}

float Ratio(float value, float maximum) {
    return maximum != 0 ? value / maximum : 1.0f;
}

}  // namespace

void CarInteraction::Start() {
    StartRoutine(SetHighlight(), "SetHighlight");
}

Routine CarInteraction::SetHighlight() {
    co_await Wait::NextFrame();
    if (PlayerData::GetGameRegime() != GameRegime::Missions || carStat == CarEvents::Forest) co_return;
    Transform* highlight = transform()->Find("Highlight");
    TaskController* missions = Missions();
    if (!highlight || !missions) co_return;
    highlight->sceneObject()->SetActive(ServedAction(carStat) == missions->currentTask.actionRequired);
}

void CarInteraction::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    GameManager* gm = GameManager::instance;
    if (carStat == CarEvents::Repairing) PlayBackground("industrial_zones");
    switch (carStat) {
        case CarEvents::Refilling:
            if (Ratio(PlayerData::Fuel(), PlayerData::MaxFuel) < kServiceBelow) {
                if (gm)
                    gm->SetFuelInteractionButton(true, "Refill", &CarInteraction::Refill,
                                                 PlayerData::Gold() >= refillValue, true);
            } else {
                Popup("You don't need to refill");
            }
            break;
        case CarEvents::Repairing:
            if (Ratio(PlayerData::Durability(), PlayerData::MaxDurability) < kServiceBelow) {
                if (gm)
                    gm->SetRepairInteractionButton(true, "Repair", &CarInteraction::Repair,
                                                   PlayerData::Gold() >= repairValue, true);
            } else {
                Popup("You don't need to repair");
            }
            break;
        default:
            break;  // the other kinds of point come with their own parts of the game
    }
}

void CarInteraction::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    PlayBackground("farm");
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (carStat == CarEvents::Refilling) gm->SetFuelInteractionButton(false, "", nullptr, true, false);
    if (carStat == CarEvents::Repairing) gm->SetRepairInteractionButton(false, "", nullptr, true, false);
}

void CarInteraction::Refill() {
    PlayerData::SetFuel(PlayerData::MaxFuel);
    PlayerData::SetGold(PlayerData::Gold() - refillValue);
    ShowAdvert();
    if (TaskController* missions = Missions()) missions->SetRefueled(missions->Refueled() + 1);
}

void CarInteraction::Repair() {
    PlayerData::SetDurability(PlayerData::MaxDurability);
    PlayerData::SetGold(PlayerData::Gold() - repairValue);
    ShowAdvert();
    if (TaskController* missions = Missions()) missions->SetRepaired(missions->Repaired() + 1);
}

}  // namespace farm
