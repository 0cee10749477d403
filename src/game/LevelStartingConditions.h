#pragma once
// What a mission level of each kind changes in the other parts as it starts: the first field made
// ready for the instrument the level asks for, gold for a sack of feed, an empty tank or a worn
// vehicle to mend. The game controller applies them once the mission controller has set up the
// level; they run as the mission controller's routines.

namespace farm {

class TaskController;

void ApplyStartingConditions(TaskController& missions);

}  // namespace farm
