#include "tasks/RegisterTasks.h"

#include "platform/core/ComponentRegistry.h"
#include "tasks/TaskController.h"

namespace farm {

void RegisterTasksComponents() {
    ComponentRegistry::Instance().Register<TaskController>();
}

}  // namespace farm
