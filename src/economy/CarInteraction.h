#pragma once
// A service point on the map: a trigger volume whose kind (`carStat`) says what it does when the
// player's vehicle drives in and out. The filling station and the repair shop offer their paid
// service through the HUD's refill and repair buttons and count it for the level; in the Missions
// regime a point lights its "Highlight" child when it serves the level's task.
//
// The container trailer (tagged "Instrument") entering the home store delivers what was bought.
// The milk truck fills at the milking station and sells its milk at the dairy factory.
// Points that cannot serve yet (garage, train, bakery, granary, a field for sale) say so in a popup.

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Connection.h"

namespace farm {

class Pricep;

enum class CarEvents {
    Refilling = 0,
    Repairing = 1,
    Garage = 2,
    Shop = 3,
    Home = 4,
    Train = 5,
    Bakery = 6,
    Grainary = 7,
    CantBuyField = 8,
    Forest = 9,
    UnloadingArea = 10,
    AreaForMixer = 11,
    FeederArea = 12,
    MilkStaion = 13,
    DairyFactory = 14,
};

constexpr auto EnumNames(CarEvents) {
    using E = CarEvents;
    return std::array{std::pair{E::Refilling, "Refilling"},
                      std::pair{E::Repairing, "Repairing"},
                      std::pair{E::Garage, "Garage"},
                      std::pair{E::Shop, "Shop"},
                      std::pair{E::Home, "Home"},
                      std::pair{E::Train, "Train"},
                      std::pair{E::Bakery, "Bakery"},
                      std::pair{E::Grainary, "Grainary"},
                      std::pair{E::CantBuyField, "CantBuyField"},
                      std::pair{E::Forest, "Forest"},
                      std::pair{E::UnloadingArea, "UnloadingArea"},
                      std::pair{E::AreaForMixer, "AreaForMixer"},
                      std::pair{E::FeederArea, "FeederArea"},
                      std::pair{E::MilkStaion, "MilkStaion"},
                      std::pair{E::DairyFactory, "DairyFactory"}};
}

class CarInteraction : public Component {
public:
    static constexpr std::string_view kTypeName = "CarInteraction";
    static constexpr int refillValue = 100;  // gold for a refill, and needed for its button
    static constexpr int repairValue = 100;
    static constexpr int kMilkPrice = 250;  // gold for a truck of milk at the dairy factory

    CarEvents carStat = CarEvents::Refilling;
    static void Describe(Fields<CarInteraction>& f) { f("carStat", &CarInteraction::carStat); }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine SetHighlight();
    /// While a service is offered its button follows the gold: earned in the zone, it pays.
    void WatchGold();
    void OfferPayable();
    static void Refill();
    static void Repair();
    static void ReceiveDelivery(Collider& other);
    static void UnloadFeedSack(Pricep* trailer);
    static void TakeMilk(Collider& other);
    static void SellMilk(Collider& other);

    Connection _goldWatch;
};

}  // namespace farm
