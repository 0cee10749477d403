// The autopilot in the free ride: through the input alone it drives to a giver, presses Go,
// follows the arrow to the task's finish, is paid once, presses Continue and rides on.

#include "../game/GameSceneFixture.h"
#include "autopilot/LevelPlayer.h"
#include "platform/input/InputSystem.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskGiver.h"

namespace farm::test {
namespace {

class FreeRideAutopilotTest : public GameSceneTest {};

TEST_F(FreeRideAutopilotTest, TakesATaskFollowsTheArrowIsPaidOnceAndRidesOn) {
    StartGame(GameRegime::Free);
    FreeRideTaskController* freeRide = gm->freeRideTaskController.Get();
    ASSERT_NE(freeRide, nullptr);
    autopilot::LevelPlayer player(engine.Service<InputSystem>());
    const int goldBefore = PlayerData::Gold();
    int reward = 0;
    TaskGiver* used = nullptr;
    const auto frame = [&] {
        player.BeforeFrame(float(engine.clock().timeScale / 60.0));
        engine.Step(1.0 / 60);
        if (const Task* task = freeRide->CurrentTask()) {
            reward = task->reward;
            used = freeRide->CurrentTaskGiver();
        }
    };
    for (int i = 0; i < 60 * 90 && freeRide->completedTasks() == 0; ++i) frame();
    ASSERT_EQ(freeRide->completedTasks(), 1) << "no task was brought to its end";
    ASSERT_NE(used, nullptr);
    EXPECT_GT(reward, 0);
    for (int i = 0; i < 60 * 3; ++i) frame();
    EXPECT_EQ(PlayerData::Gold(), goldBefore + reward);
    EXPECT_EQ(Time::timeScale(), 1) << "the completion window was not closed";
    EXPECT_TRUE(used->BlockMission());
}

}  // namespace
}  // namespace farm::test
