#include "tasks/RegisterTasks.h"

#include "platform/core/ComponentRegistry.h"
#include "tasks/Checkpoint.h"
#include "tasks/TaskController.h"

namespace farm {

void RegisterTasksComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<TaskController>();
    r.Register<Checkpoint>();
    r.Register<FinishMission>();
}

}  // namespace farm
