#pragma once
// How the dairy reaches the level: the mission counters it raises, and whether the level being
// played asks for one of its actions (then the dairy starts in the state that action needs).

#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {

/// The mission controller's counters, when the scene has them.
inline TaskController* MissionCounters() {
    return Session::Controller<TaskController>();
}

/// True in a level (not the free ride) whose task requires `action`.
inline bool LevelRequires(ItemType action) {
    if (PlayerData::GetGameRegime() == GameRegime::Free) return false;
    const TaskController* missions = MissionCounters();
    return missions && missions->currentTask.actionRequired == action;
}

}  // namespace farm
