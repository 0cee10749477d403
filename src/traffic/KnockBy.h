#pragma once
// What of the player's rig knocked a traffic car.

namespace farm {

enum class KnockBy {
    Vehicle,   // the driven vehicle itself
    Trailer,   // the trailer it pulls
    TowedCar,  // the broken car on the tow truck's fork
};

}  // namespace farm
