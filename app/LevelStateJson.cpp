/*
 * Reports the mission level in progress, as a word and as JSON. Both go through PlayedLevel, which
 * decides whether there is a level at all, so they return nothing in the same cases.
 */
#include "LevelStateJson.h"

#include "feedback/Timer.h"
#include "game/GameManager.h"
#include "platform/core/Find.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

// Null also when the manager holds no task controller; a non-null result implies that
// GameManager::instance is set, which the callers rely on.
TaskController* PlayedLevel() {
    GameManager* gm = GameManager::instance;
    if (!gm || PlayerData::GetGameRegime() != GameRegime::Missions) return nullptr;
    return gm->taskController.Get();
}

}  // namespace

std::optional<std::string> LevelOutcomeName() {
    if (!PlayedLevel()) return std::nullopt;
    switch (GameManager::instance->levelOutcome()) {
        case GameManager::LevelOutcome::Won:
            return "won";
        case GameManager::LevelOutcome::Lost:
            return "lost";
        case GameManager::LevelOutcome::Running:
            break;
    }
    return "running";
}

nlohmann::json LevelStateJson() {
    TaskController* missions = PlayedLevel();
    if (!missions) return nullptr;
    nlohmann::json counters = nlohmann::json::object();
    // Goes through the item names and keeps the kinds that have a counter, so a count of 0 is
    // still listed.
    for (const auto& [item, name] : EnumNames(ItemType{}))
        if (HasCounter(item)) counters[name] = missions->Counter(item);
    nlohmann::json level = {{"number", PlayerData::missionLevel},
                            {"task", missions->currentTask.special_name},
                            {"state", *LevelOutcomeName()},
                            {"counters", counters},
                            {"timed", false},
                            {"timeLeft", nullptr}};
    // A timer that exists but isn't active leaves "timed" false and "timeLeft" null.
    if (const Timer* timer = FindObjectOfType<Timer>(true); timer && timer->timerActive) {
        level["timed"] = true;
        level["timeLeft"] = timer->residualTime;
    }
    return level;
}

}  // namespace farm
