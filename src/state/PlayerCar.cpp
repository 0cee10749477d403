/*
 * Builds a vehicle record, guards its load limit and names its members for the save file.
 */
#include "state/PlayerCar.h"

#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

// Upgrades stay at 1, the load at 0 and current at false, whatever the arguments.
PlayerCar::PlayerCar(CarType carType, int carPrice, bool isBought, float tank, float carDurability,
                     int maxCapacity)
    : type(carType),
      tankVolume(tank),
      durability(carDurability),
      _maxCapacity(maxCapacity),
      price(carPrice),
      bought(isBought) {}

void PlayerCar::SetCapacity(int value) {
    // The limit itself is allowed: with a maximum of 1000, 1000 is stored and 1001 leaves the old
    // load.
    if (value > _maxCapacity) return;
    _capacity = value;
}

void PlayerCar::DescribeNrbf(nrbf::ClassMap<PlayerCar>& m) {
    using C = PlayerCar;
    m.Class("PlayerCar");
    m("type", &C::type)("engineUpgrade", &C::engineUpgrade)("brakeUpgrade", &C::brakeUpgrade);
    m("steerUpgrade", &C::steerUpgrade)("tankVolume", &C::tankVolume)("MAXTANKVOLUME", &C::MAXTANKVOLUME);
    m("durability", &C::durability)("MAXDURABILITY", &C::MAXDURABILITY)("_capacity", &C::_capacity);
    m("_maxCapacity", &C::_maxCapacity)("price", &C::price)("bought", &C::bought)("current", &C::current);
}

}  // namespace farm
