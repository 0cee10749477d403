#pragma once
// The bundled game scene for tests of one career level, found by its name in the scene's task list.

#include "GameSceneFixture.h"
#include "tasks/TaskController.h"

namespace farm::test {

class MissionLevelTest : public GameSceneTest {
protected:
    /// The number of the level of that name, found in the scene's task list.
    int LevelNamed(const char* levelName) {
        PlayerData::missionLevel = 1;
        StartGame(GameRegime::Missions);
        const auto& tasks = gm->taskController->tasks;
        for (size_t i = 1; i < tasks.size(); ++i)
            if (tasks[i].special_name == levelName) return static_cast<int>(i);
        ADD_FAILURE() << "no level named " << levelName;
        return 1;
    }
};

}  // namespace farm::test
