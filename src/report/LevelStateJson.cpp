/*
 * Reports the mission level in play as JSON and as a one-word outcome. Both go through
 * PlayedLevel(), so without a session, a game scene, the Missions regime or a mission controller
 * there is nothing to report.
 */
#include "report/LevelStateJson.h"

#include "feedback/Timer.h"
#include "platform/core/Find.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

// The game scene's mission controller while a mission level is played.
TaskController* PlayedLevel() {
    Session* session = Session::Current();
    if (!session || !session->game() || PlayerData::GetGameRegime() != GameRegime::Missions) return nullptr;
    return session->Find<TaskController>();
}

}  // namespace

std::optional<std::string> LevelOutcomeName() {
    if (!PlayedLevel()) return std::nullopt;
    // PlayedLevel() found a controller, so the current session exists and needs no second check.
    switch (Session::Current()->levelOutcome()) {
        case Session::LevelOutcome::Won:
            return "won";
        case Session::LevelOutcome::Lost:
            return "lost";
        case Session::LevelOutcome::Running:
            break;
    }
    return "running";
}

nlohmann::json LevelStateJson() {
    TaskController* missions = PlayedLevel();
    if (!missions) return nullptr;
    nlohmann::json counters = nlohmann::json::object();
    // Kinds without a counter are left out, so a missing key differs from a count of 0.
    for (const auto& [item, name] : EnumNames(ItemType{}))
        if (HasCounter(item)) counters[name] = missions->Counter(item);
    nlohmann::json level = {{"number", PlayerData::missionLevel},
                            {"task", missions->currentTask.special_name},
                            {"state", *LevelOutcomeName()},
                            {"counters", counters},
                            {"timed", false},
                            {"timeLeft", nullptr}};
    // An inactive timer leaves the level untimed with a null timeLeft, whatever time it still
    // holds.
    if (const Timer* timer = FindObjectOfType<Timer>(true); timer && timer->timerActive) {
        level["timed"] = true;
        level["timeLeft"] = timer->residualTime;
    }
    return level;
}

}  // namespace farm
