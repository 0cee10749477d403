#pragma once
// The record of one drivable vehicle. Member order is the save file's.

#include <cstdint>

#include "state/GameTypes.h"

namespace farm {

struct PlayerCar {
    CarType type = CarType::Traktor;
    std::int32_t engineUpgrade = 1;
    std::int32_t brakeUpgrade = 1;
    std::int32_t steerUpgrade = 1;
    float tankVolume = 0;
    float MAXTANKVOLUME = 100;
    float durability = 0;
    float MAXDURABILITY = 100;
    std::int32_t _capacity = 0;
    std::int32_t _maxCapacity = 0;
    std::int32_t price = 0;
    bool bought = false;
    bool current = false;

    PlayerCar() = default;
    PlayerCar(CarType carType, int carPrice, bool isBought, float tank, float carDurability, int maxCapacity);

    int Capacity() const { return _capacity; }
    /// A load above the limit is refused (the old value stays); anything else, negatives too, is kept.
    void SetCapacity(int value);
    int MaxCapacity() const { return _maxCapacity; }
    void SetMaxCapacity(int value) { _maxCapacity = value; }

    bool operator==(const PlayerCar&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<PlayerCar>& m);
};

}  // namespace farm
