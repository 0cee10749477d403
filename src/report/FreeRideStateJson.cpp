/*
 * Turns the free ride's session into a JSON snapshot and a one-word outcome. Both entry points use
 * the same session lookup, so they agree on when there is a free ride to report. The snapshot
 * takes its state word from the outcome function, then adds the running task and one entry for
 * each giver that still resolves.
 */
#include "report/FreeRideStateJson.h"

#include "platform/core/SceneObject.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskGiver.h"

namespace farm {
namespace {

nlohmann::json TaskName(const Task& task) {
    return task.special_name.empty() ? nlohmann::json(task.description) : nlohmann::json(task.special_name);
}

std::string KindName(CarType kind) {
    // A value missing from the name table is written as its number, so 42 without a name gives
    // "42".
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

namespace {

// The session of the free ride's game scene, or nullptr.
Session* FreeRide() {
    Session* session = Session::Current();
    return session && session->game() && PlayerData::GetGameRegime() == GameRegime::Free ? session : nullptr;
}

}  // namespace

std::optional<std::string> FreeRideOutcomeName() {
    Session* session = FreeRide();
    if (!session) return std::nullopt;
    // Lost is tested first, so a ride with two completed tasks that is then lost reports "lost".
    if (session->levelOutcome() == Session::LevelOutcome::Lost) return "lost";
    const FreeRideTaskController* freeRide = session->Find<FreeRideTaskController>();
    return freeRide && freeRide->completedTasks() > 0 ? "won" : "running";
}

nlohmann::json FreeRideStateJson() {
    Session* session = FreeRide();
    const FreeRideTaskController* freeRide = session ? session->Find<FreeRideTaskController>() : nullptr;
    if (!freeRide) return nullptr;
    // The task's keys start as null, so they are present even when no task runs. The outcome can
    // be dereferenced because a found controller means FreeRide() returned a session.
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
    // An explicit array keeps "givers" a list, [] rather than null, when there are none.
    nlohmann::json givers = nlohmann::json::array();
    for (const Ref<TaskGiver>& giver : freeRide->taskGivers)
        if (const TaskGiver* g = giver.Get()) givers.push_back(GiverJson(*g));
    state["givers"] = givers;
    return state;
}

}  // namespace farm
