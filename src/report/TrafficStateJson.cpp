/*
 * Counts the spawned traffic by calling CountOut for "road" and for "footpath"; each call also
 * reports its standing agents, and the two numbers are added, so 3 and 2 give 5.
 */
#include "report/TrafficStateJson.h"

#include "traffic/BotController.h"

namespace farm {

nlohmann::json TrafficStateJson() {
    const BotController* bots = BotController::Instance;
    if (!bots) return nullptr;
    int carsStopped = 0, peopleStopped = 0;
    const int cars = bots->CountOut("road", &carsStopped);
    const int people = bots->CountOut("footpath", &peopleStopped);
    return {{"out", bots->SpawnedCount()},
            {"cars", cars},
            {"people", people},
            {"stopped", carsStopped + peopleStopped}};
}

}  // namespace farm
