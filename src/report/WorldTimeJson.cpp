/*
 * Looks up the current day-night cycle and writes its phase by enum name next to its world hour.
 */
#include "report/WorldTimeJson.h"

#include "platform/core/Fields.h"
#include "world/DayNightController.h"

namespace farm {

nlohmann::json WorldTimeJson() {
    const DayNightController* cycle = DayNightController::Current();
    if (!cycle) return nullptr;
    return {{"phase", std::string(EnumName(cycle->currentPhase))}, {"hour", cycle->worldTimeHour}};
}

}  // namespace farm
