/*
 * Hands the task component types to the shared registry. The career and free-ride controllers are
 * registered side by side, because each checks the game regime in its own Init.
 */
#include "tasks/RegisterTasks.h"

#include "platform/core/ComponentRegistry.h"
#include "tasks/Checkpoint.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/LoggingTruckSpawnLogs.h"
#include "tasks/TaskController.h"
#include "tasks/TaskGiver.h"
#include "tasks/TextManager.h"

namespace farm {

void RegisterTasksComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<TaskController>();
    r.Register<Checkpoint>();
    r.Register<FinishMission>();
    r.Register<TaskGiver>();
    r.Register<FreeRideTaskController>();
    r.Register<LoggingTruckSpawnLogs>();
    r.Register<TextManager>();
}

}  // namespace farm
