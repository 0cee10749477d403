// Towing and timber in the free ride: a task hands the player the tow truck (or the logging
// vehicle) at the task's start place and hands the vehicle that took it back at the end; the
// autopilot tows the car to the yard, which ends the task; the timber task's logs show for the
// task and go once it is done.

#include <algorithm>

#include "../game/GameSceneFixture.h"
#include "autopilot/LevelPlayer.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskGiver.h"
#include "towing/CarEvacuation.h"

namespace farm::test {
namespace {

class FreeRideTowTest : public GameSceneTest {
protected:
    /// The free ride with the vehicle of `kind`, and the task of the giver named started.
    void Start(CarType kind, const char* giverName) {
        StartGame(GameRegime::Free);
        freeRide = gm->freeRideTaskController.Get();
        ASSERT_NE(freeRide, nullptr);
        for (int i = 0; i < 4 && gm->playerCar()->type != kind; ++i) gm->ChooseNextCar();
        ASSERT_EQ(gm->playerCar()->type, kind);
        took = gm->playerCar();
        engine.Step(1.0 / 60);
        for (const Ref<TaskGiver>& g : freeRide->taskGivers)
            if (g && g->name() == giverName) giver = g.Get();
        ASSERT_NE(giver, nullptr);
        freeRide->StartTask(giver);
        ASSERT_NE(freeRide->CurrentTask(), nullptr);
        engine.Step(1.0 / 60);
        gm->Play();  // the task text's Go
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }

    FreeRideTaskController* freeRide = nullptr;
    TaskGiver* giver = nullptr;
    CarView* took = nullptr;
};

TEST_F(FreeRideTowTest, TheTowTruckTakesOverAtItsStartAndHandsTheMilkTruckBackAtTheEnd) {
    Start(CarType::MilkTruck, "VillageTow");
    SceneObject* truck = FindObject("PlayerTowTruck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(gm->playerTransform(), truck->transform());
    const Transform* start = freeRide->CurrentTask()->startPosition.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_LT(glm::distance(truck->transform()->position(), start->position()), 1.0f);
    freeRide->CompleteTask();
    gm->Play();
    Frames(2);
    EXPECT_FALSE(truck->activeSelf());
    EXPECT_EQ(gm->playerCar(), took);
    EXPECT_EQ(gm->playerTransform(), took->transform());
}

TEST_F(FreeRideTowTest, TheAutopilotTowsTheCarToTheYardWhichEndsTheTaskAndTheCarWaitsAgainForTheNext) {
    Start(CarType::MilkTruck, "VillageTow");
    SceneObject* car = FindObject("BrokenUAZ");
    ASSERT_NE(car, nullptr);
    const Vector3 waiting = car->transform()->position();
    autopilot::LevelPlayer player(engine.Service<InputSystem>());
    float farthest = 0;
    for (int i = 0; i < 60 * 120 && freeRide->completedTasks() == 0; ++i) {
        player.BeforeFrame(float(engine.clock().timeScale / 60.0));
        engine.Step(1.0 / 60);
        farthest = std::max(farthest, glm::distance(car->transform()->position(), waiting));
    }
    ASSERT_EQ(freeRide->completedTasks(), 1);
    EXPECT_GT(farthest, 20.0f);  // it was towed off
    gm->Play();
    Frames(3);
    EXPECT_FALSE(FindObject("PlayerTowTruck"));
    EXPECT_EQ(gm->playerCar(), took);
    // Let go by the truck and put back where it waited, decoupled, for the giver's next task.
    EXPECT_LT(glm::distance(car->transform()->position(), waiting), 0.5f);
    EXPECT_EQ(car->GetComponent<CarEvacuation>()->State(), EvacuationState::Decoupled);
}

TEST_F(FreeRideTowTest, LeavingForTheMenuWhileDrivingTheTowTruckLoadsTheMenuAndTheFreeRideAgain) {
    Start(CarType::MilkTruck, "VillageTow");
    ASSERT_EQ(gm->playerTransform(), FindObject("PlayerTowTruck")->transform());
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    engine.Step(1.0 / 60);
    StartGame(GameRegime::Free);
    EXPECT_FALSE(FindObject("PlayerTowTruck"));
    EXPECT_NE(gm->playerCar(), nullptr);
}

TEST_F(FreeRideTowTest, TheTimberTasksLogsShowForTheTaskAndGoOnceItIsDone) {
    Start(CarType::Traktor, "ForestTimber");
    SceneObject* logging = FindObject("PlayerLoggingVehicle");
    ASSERT_NE(logging, nullptr);
    EXPECT_EQ(gm->playerTransform(), logging->transform());
    Transform* bed = logging->transform()->Find("LoadBed");
    ASSERT_NE(bed, nullptr);
    for (const char* name : {"Log0", "Log1", "Log2"}) {
        ASSERT_NE(bed->Find(name), nullptr) << name;
        EXPECT_TRUE(bed->Find(name)->sceneObject()->activeSelf()) << name;
    }
    freeRide->CompleteTask();
    gm->Play();
    Frames(2);
    for (const char* name : {"Log0", "Log1", "Log2"})
        EXPECT_FALSE(bed->Find(name)->sceneObject()->activeSelf()) << name;
    EXPECT_EQ(gm->playerCar(), took);
}

}  // namespace
}  // namespace farm::test
