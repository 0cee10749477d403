/*
 * Turns the vehicle's entry into a zone into the action of that zone's kind. OnTriggerEnter first
 * sorts out trailers, then music, adverts, the garage and refusals, and only then reaches the
 * switch that serves the remaining kinds. Paid services are not carried out on entry: the HUD gets
 * a button with Refill or Repair as its handler, and a gold subscription keeps that button's state
 * current until OnTriggerExit. Milk and deliveries act at once. Completed actions are reported to
 * the TaskController by raising its counters, when the session has one.
 */
#include "economy/CarInteraction.h"

#include <optional>

#include "dairy/MilkStation.h"
#include "dairy/MilkTruck.h"

#include "economy/Shop.h"
#include "economy/ShopCargo.h"
#include "feedback/AudioManager.h"
#include "feedback/PopupInfo.h"
#include "fields/FieldsController.h"
#include "fields/Pricep.h"
#include "fields/TraktorInstrument.h"
#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "services/EventCounter.h"
#include "services/TolvaAdsManager.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

// The comparison is strict: 79 of 100 is offered the service, 80 of 100 is told it needs none.
constexpr float kServiceBelow = 0.8f;  // a service is offered below 80 % of the maximum

// The task action each kind of point serves; nullopt: never highlighted. Forest keeps its own.
std::optional<ItemType> ServedAction(CarEvents kind) {
    // Shop and UnloadingArea map to the same action, so both kinds light up for a feed task.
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
    return Session::Controller<TaskController>();
}

void Popup(const std::string& text) {
    if (PopupInfo* p = Session::Controller<PopupInfo>()) p->Show(text);
}

void PlayBackground(std::string_view clip) {
    if (AudioManager* audio = AudioManager::instance) audio->PlayBackgroundClip(clip, true);
}

void ShowAdvert() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
}

float Ratio(float value, float maximum) {
    // A zero maximum counts as full, which avoids the division and leads to no offer of service.
    return maximum != 0 ? value / maximum : 1.0f;
}

bool PlaysIndustrialMusic(CarEvents kind) {
    return kind == CarEvents::Repairing || kind == CarEvents::Train || kind == CarEvents::Bakery ||
           kind == CarEvents::Grainary;
}

bool ShowsAdvertOnEntry(CarEvents kind) {
    // Refill and Repair show their advert after the payment instead of on entry.
    return kind != CarEvents::Refilling && kind != CarEvents::Repairing && kind != CarEvents::Shop &&
           kind != CarEvents::Forest;
}

// The free ride's garage point offers the vehicle garage; a mission level keeps its vehicle.
bool OpensGarage(CarEvents kind) {
    return kind == CarEvents::Garage && PlayerData::GetGameRegime() == GameRegime::Free;
}

// What a point that cannot serve yet tells the player; nullptr for the points that act.
const char* Refusal(CarEvents kind) {
    switch (kind) {
        case CarEvents::Garage:
            return "You can’t buy any vehicles right now";
        case CarEvents::Train:
            return "You can’t use this object right now.";
        case CarEvents::Bakery:
            return "You can’t make any bread right now";
        case CarEvents::Grainary:
            return "You can’t store any grain right now";
        case CarEvents::CantBuyField:
            return "You can’t buy this field right now";
        default:
            return nullptr;
    }
}

// The instrument the driven vehicle has coupled now: an instrument left standing, or one on the
// hitch of a tractor parked elsewhere, is served by no point.
std::optional<TraktorInstrumentType> AttachedInstrument() {
    FieldsController* fields = Session::Controller<FieldsController>();
    // The empty result equals no instrument type, so callers can compare it directly without
    // testing for a missing controller.
    return fields ? fields->InstrumentInUse() : std::nullopt;
}

// The feed trailer on the driven tractor's hitch: the one a bought sack rides on.
Pricep* AttachedFeedTrailer() {
    FieldsController* fields = Session::Controller<FieldsController>();
    TraktorInstrument* inUse = fields ? fields->currentInstrument.Get() : nullptr;
    // Null covers a missing controller, an empty hitch and an instrument of another type alike;
    // callers need a single test.
    return inUse && inUse->type == TraktorInstrumentType::PricepContainer ? inUse->GetComponent<Pricep>()
                                                                          : nullptr;
}

}  // namespace

void CarInteraction::Start() {
    StartRoutine(SetHighlight(), "SetHighlight");
}

Routine CarInteraction::SetHighlight() {
    // Waiting a frame lets a task that another object sets in its own Start during this frame be
    // in place before it is read.
    co_await Wait::NextFrame();
    // Leaving here keeps the highlight as the scene set it; it is not switched off.
    if (PlayerData::GetGameRegime() != GameRegime::Missions || carStat == CarEvents::Forest) co_return;
    Transform* highlight = transform()->Find("Highlight");
    TaskController* missions = Missions();
    if (!highlight || !missions) co_return;
    // A kind without a task action yields nullopt, which matches no action, so its highlight goes
    // dark. The choice is made once; this routine does not follow a later change of task.
    highlight->sceneObject()->SetActive(ServedAction(carStat) == missions->currentTask.actionRequired);
}

void CarInteraction::OnTriggerEnter(Collider& other) {
    // Instrument colliders end here whatever the kind, so a towed trailer crossing a zone cannot
    // set off the music, adverts or popups meant for the vehicle.
    if (other.CompareTag("Instrument")) {
        if (carStat == CarEvents::Home) ReceiveDelivery(other);
        return;
    }
    if (!other.CompareTag("Player")) return;
    if (PlaysIndustrialMusic(carStat)) PlayBackground("industrial_zones");
    // The forest only changes the music. Returning here keeps it out of the adverts and the
    // service switch below.
    if (carStat == CarEvents::Forest) {
        PlayBackground("forest");
        return;
    }
    if (ShowsAdvertOnEntry(carStat)) ShowAdvert();
    // This must be asked before Refusal, which has a message for the garage in every regime and
    // would turn the player away in the free ride too.
    if (OpensGarage(carStat)) {
        if (GameControls* game = Session::Game()) game->SetGarage(true);
        return;
    }
    if (const char* refusal = Refusal(carStat)) {
        Popup(refusal);
        return;
    }
    GameControls* game = Session::Game();
    switch (carStat) {
        case CarEvents::Refilling:
            // With 50 of 100 fuel the ratio is 0.5 and the button appears. It appears even when
            // the gold is short, but then cannot be pressed: 60 gold against a price of 100 shows
            // it disabled.
            if (Ratio(PlayerData::Fuel(), PlayerData::MaxFuel) < kServiceBelow) {
                if (game)
                    game->SetFuelInteractionButton(true, "Refill", &CarInteraction::Refill,
                                                   PlayerData::Gold() >= refillValue, true);
                // Gold can change while the vehicle stands in the zone, so the state passed above
                // is only the starting one.
                WatchGold();
            } else {
                Popup("You don't need to refill");
            }
            break;
        case CarEvents::Repairing:
            if (Ratio(PlayerData::Durability(), PlayerData::MaxDurability) < kServiceBelow) {
                if (game)
                    game->SetRepairInteractionButton(true, "Repair", &CarInteraction::Repair,
                                                     PlayerData::Gold() >= repairValue, true);
                WatchGold();
            } else {
                Popup("You don't need to repair");
            }
            break;
        case CarEvents::Shop:
            // The shop opens only with a container trailer on the driven tractor, since a bought
            // sack needs it for transport.
            if (AttachedFeedTrailer()) {
                if (game) game->SetShop(true);
            } else {
                Popup("You don’t have any trailer.");
            }
            break;
        case CarEvents::UnloadingArea:
            // Outside the Missions regime, or with another instrument coupled, the area stays
            // silent; the empty-trailer popup is for a container trailer that has nothing to
            // unload.
            if (AttachedInstrument() == TraktorInstrumentType::PricepContainer &&
                PlayerData::GetGameRegime() == GameRegime::Missions)
                UnloadFeedSack(AttachedFeedTrailer());
            break;
        case CarEvents::AreaForMixer:
            // Arriving with the mixer coupled is the whole task step here, so each such entry adds
            // one to the level's count.
            if (AttachedInstrument() == TraktorInstrumentType::Mixer) {
                EventCounter::Raise();
                if (TaskController* missions = Missions())
                    missions->SetMixerToFieldDelivery(missions->MixerToFieldDelivery() + 1);
            }
            break;
        case CarEvents::MilkStaion:
            TakeMilk(other);
            break;
        case CarEvents::DairyFactory:
            SellMilk(other);
            break;
        default:
            break;  // Home and FeederArea: nothing for the vehicle
    }
}

void CarInteraction::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Disconnecting comes before the check for the HUD controls, so the subscription ends even
    // when there are none. Otherwise a gold change after leaving could still alter the button.
    _goldWatch.Disconnect();
    // Every kind returns to the farm music, including those that left it unchanged on entry.
    PlayBackground("farm");
    GameControls* game = Session::Game();
    if (!game) return;
    if (carStat == CarEvents::Refilling) game->SetFuelInteractionButton(false, "", nullptr, true, false);
    if (carStat == CarEvents::Repairing) game->SetRepairInteractionButton(false, "", nullptr, true, false);
    if (carStat == CarEvents::Shop) game->SetShop(false);
    if (carStat == CarEvents::Garage) game->SetGarage(false);
}

void CarInteraction::ReceiveDelivery(Collider& other) {
    // The trailer's goods bed is a child of the trailer that carries them.
    TraktorInstrument* instrument = other.sceneObject()->GetComponentInParent<TraktorInstrument>();
    // Searching through the parents finds the cargo whichever part of the trailer touched the
    // zone.
    ShopCargo* cargo = other.sceneObject()->GetComponentInParent<ShopCargo>();
    if (!instrument || instrument->type != TraktorInstrumentType::PricepContainer || !cargo) return;
    // Either purchase is enough to open the home store; a trailer with neither gets no response.
    if (!cargo->SeedsBought() && !cargo->FertilizerBought()) return;
    if (GameControls* game = Session::Game()) game->SetHomeStore(*cargo);
}

void CarInteraction::UnloadFeedSack(Pricep* trailer) {
    // A missing trailer component and an empty one give the player the same answer.
    if (!trailer || !trailer->full)
        Popup("Trailer empty");
    else
        trailer->UnloadPackage();
}

void CarInteraction::TakeMilk(Collider& other) {
    MilkTruck* truck = other.sceneObject()->GetComponent<MilkTruck>();
    if (!truck) return;
    // The truck is tested before the station, so a driver with a full load hears about that even
    // when the station is empty too.
    if (truck->full) {
        Popup("Milk truck already full");
        return;
    }
    MilkStation* station = FindObjectOfType<MilkStation>();
    // Only a completely filled station gives milk; a partial level is never taken.
    if (!station || !station->full) {
        Popup("Milking machine has not been filled to 100%.");
        return;
    }
    EventCounter::Raise();
    // The load moves as a whole: the truck goes to 100 and the station to 0. On both sides the
    // flag and the level must change together, because the checks above read only the flag while
    // the level is stored separately.
    truck->full = true;
    truck->fillingLevel = MilkTruck::kFull;
    MilkTruck::ShowText("100");
    station->full = false;
    station->SetFillingLevel(0);
    if (TaskController* missions = Missions()) missions->SetTakeMilk(missions->TakeMilk() + 1);
}

void CarInteraction::SellMilk(Collider& other) {
    MilkTruck* truck = other.sceneObject()->GetComponent<MilkTruck>();
    if (!truck) return;
    if (!truck->full) {
        Popup("Milk truck empty");
        return;
    }
    EventCounter::Raise();
    // Emptying the truck is what prevents a second payment: driving in again finds it not full and
    // stops at the popup. With 40 gold before the sale, the player has 290 after it.
    truck->full = false;
    truck->fillingLevel = 0;
    MilkTruck::ShowText("0");
    PlayerData::SetGold(PlayerData::Gold() + kMilkPrice);
    if (TaskController* missions = Missions()) missions->SetSoldMilk(missions->SoldMilk() + 1);
}

void CarInteraction::WatchGold() {
    // The connection is kept in a member so that OnTriggerExit can end it.
    _goldWatch = PlayerData::GoldChanged.Add(this, &CarInteraction::OfferPayable);
}

void CarInteraction::OfferPayable() {
    GameControls* game = Session::Game();
    if (!game) return;
    // Only the refilling and repairing branches start the watch, so anything that is not a repair
    // point here is a refill point.
    const bool repair = carStat == CarEvents::Repairing;
    game->SetServiceButtonPressable(repair, PlayerData::Gold() >= (repair ? repairValue : refillValue));
}

void CarInteraction::Refill() {
    // The button follows the gold; a press that still finds too little buys nothing on credit.
    if (PlayerData::Gold() < refillValue) {
        Popup(Shop::kNotEnoughMoney);
        return;
    }
    EventCounter::Raise();
    // The price is fixed, not measured by what is missing: filling up from 10 or from 70 costs the
    // same 100 gold.
    PlayerData::SetFuel(PlayerData::MaxFuel);
    PlayerData::SetGold(PlayerData::Gold() - refillValue);
    ShowAdvert();
    if (TaskController* missions = Missions()) missions->SetRefueled(missions->Refueled() + 1);
}

void CarInteraction::Repair() {
    if (PlayerData::Gold() < repairValue) {
        Popup(Shop::kNotEnoughMoney);
        return;
    }
    EventCounter::Raise();
    // As with fuel, any amount of damage is repaired fully for one fixed price.
    PlayerData::SetDurability(PlayerData::MaxDurability);
    PlayerData::SetGold(PlayerData::Gold() - repairValue);
    ShowAdvert();
    if (TaskController* missions = Missions()) missions->SetRepaired(missions->Repaired() + 1);
}

}  // namespace farm
