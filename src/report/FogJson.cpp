/*
 * Gives the current fog's explored and clear fractions as JSON, or null until it is initialised.
 */
#include "report/FogJson.h"

#include "fog/FogOfWar.h"

namespace farm {

nlohmann::json FogJson() {
    const FogOfWar* fog = FogOfWar::current();
    if (!fog || !fog->initialised()) return nullptr;
    return {{"explored", fog->ExploredFraction()}, {"clear", fog->ClearFraction()}};
}

}  // namespace farm
