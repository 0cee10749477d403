/*
 * Turns the live state of the free ride into JSON and into a one-word outcome. Both public
 * functions first check for a game manager and the Free regime, then read the task controller; the
 * JSON takes its "state" from the outcome function, so the two agree. Nothing is changed or cached
 * here.
 */
#include "FreeRideStateJson.h"

#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskGiver.h"

namespace farm {
namespace {

// The special name wins; the description stands in when that is empty.
nlohmann::json TaskName(const Task& task) {
    return task.special_name.empty() ? nlohmann::json(task.description) : nlohmann::json(task.special_name);
}

// Searches the enum's name table; a value that isn't in it is written as its number instead of
// failing.
std::string KindName(CarType kind) {
    for (const auto& [value, name] : EnumNames(CarType{}))
        if (value == kind) return name;
    return std::to_string(static_cast<int>(kind));
}

nlohmann::json GiverJson(const TaskGiver& giver) {
    const SceneObject* marker = giver.activeMarker.Get();
    return {{"name", giver.sceneObject()->name()},
            {"carType", KindName(giver.task.carType)},
            {"task", TaskName(giver.task)},
            {"shown", giver.sceneObject()->activeInHierarchy()},
            {"marker", marker && marker->activeInHierarchy()},
            {"blocked", giver.BlockMission()},
            {"blockLeft", giver.BlockSecondsLeft()}};
}

}  // namespace

// A loss outranks finished tasks: two completed tasks followed by a lost game give "lost". A
// missing task controller counts as "running".
std::optional<std::string> FreeRideOutcomeName() {
    GameManager* gm = GameManager::instance;
    if (!gm || PlayerData::GetGameRegime() != GameRegime::Free) return std::nullopt;
    if (gm->levelOutcome() == GameManager::LevelOutcome::Lost) return "lost";
    const FreeRideTaskController* freeRide = gm->freeRideTaskController.Get();
    return freeRide && freeRide->completedTasks() > 0 ? "won" : "running";
}

nlohmann::json FreeRideStateJson() {
    GameManager* gm = GameManager::instance;
    if (!gm || PlayerData::GetGameRegime() != GameRegime::Free) return nullptr;
    const FreeRideTaskController* freeRide = gm->freeRideTaskController.Get();
    if (!freeRide) return nullptr;
    // The first three keys start as null so they are present even when no task runs. Dereferencing
    // the outcome is valid because the checks it makes for nullopt have already passed above.
    nlohmann::json state = {{"giver", nullptr},
                            {"task", nullptr},
                            {"reward", nullptr},
                            {"completed", freeRide->completedTasks()},
                            {"state", *FreeRideOutcomeName()}};
    if (const TaskGiver* giver = freeRide->CurrentTaskGiver()) state["giver"] = giver->sceneObject()->name();
    if (const Task* task = freeRide->CurrentTask()) {
        state["task"] = TaskName(*task);
        state["reward"] = task->reward;
    }
    // Built as an explicit array, so a ride without givers yields [] and not null.
    nlohmann::json givers = nlohmann::json::array();
    // References that no longer resolve are skipped, so the list can be shorter than taskGivers.
    for (const Ref<TaskGiver>& giver : freeRide->taskGivers)
        if (const TaskGiver* g = giver.Get()) givers.push_back(GiverJson(*g));
    state["givers"] = givers;
    return state;
}

}  // namespace farm
