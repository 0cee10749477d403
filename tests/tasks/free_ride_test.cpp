// The free ride's tasks in the bundled game scene: the givers by vehicle, a task started and ended
// by completion or loss, the block of a used giver, the random pick, and a task driven to its end.

#include <algorithm>
#include <set>

#include "../game/GameSceneFixture.h"
#include "economy/ShopCargo.h"
#include "feedback/WinScreen.h"
#include "platform/core/RandomSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"
#include "tasks/TaskGiver.h"

namespace farm::test {
namespace {

// Every test begins in a fresh free ride started by SetUp, and reaches the game through `gm`,
// `engine` and `log` from the base fixture. Most act on a giver or on `freeRide` directly and step
// frames only where an effect is expected later.
class FreeRideTest : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame(GameRegime::Free);
        freeRide = gm->freeRideTaskController.Get();
        // A fatal failure here makes googletest skip the test body, so the tests can use
        // `freeRide` without checking it again.
        ASSERT_NE(freeRide, nullptr);
    }

    /// An object by its path from a root, shown or not: "Root/Child/...".
    static SceneObject* At(const std::string& path) {
        // Only the first slash splits the path: "FreeRideTasks/Givers/TractorFuel" looks up the
        // root "FreeRideTasks", then finds "Givers/TractorFuel" below it. A path without a slash
        // is the root's own name.
        const size_t slash = path.find('/');
        SceneObject* root = FindObject(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->sceneObject() : nullptr;
    }
    // A missing object counts as hidden, just like one switched off itself or through a parent.
    static bool Shown(const std::string& path) {
        SceneObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    TaskGiver* Giver(const std::string& name) const {
        SceneObject* o = At("FreeRideTasks/Givers/" + name);
        return o ? o->GetComponent<TaskGiver>() : nullptr;
    }
    static bool MarkerShown(const TaskGiver& g) {
        return g.activeMarker && g.activeMarker->activeInHierarchy();
    }
    // Raises the giver's event by hand, so no vehicle has to drive there. Whether a task starts is
    // up to whoever listens to the event.
    void Take(TaskGiver& giver) { giver.TaskCanBeStarted.Invoke(&giver); }
    void PressGo() { At("GameCanvas/TaskGoButton")->GetComponent<Button>()->Press(); }

    FreeRideTaskController* freeRide = nullptr;
};

TEST_F(FreeRideTest, OnlyTheDrivenVehiclesGiversStandOnTheMapWithTheirMarkers) {
    ASSERT_EQ(gm->playerCar()->type, CarType::Traktor);
    int tractorGivers = 0;
    for (const Ref<TaskGiver>& g : freeRide->taskGivers) {
        const bool tractor = g->task.carType == CarType::Traktor;
        EXPECT_EQ(g->sceneObject()->activeInHierarchy(), tractor) << g->sceneObject()->name();
        if (tractor) {
            EXPECT_TRUE(MarkerShown(*g)) << g->sceneObject()->name();
        }
        tractorGivers += tractor;
    }
    EXPECT_GE(tractorGivers, 3);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "no one who gives tasks"));
}

TEST_F(FreeRideTest, ChangingTheVehicleShowsItsGiversAndAnotherKindsGiverStartsNothing) {
    TaskGiver* tractorGiver = Giver("TractorFuel");
    gm->ChooseCar(CarType::Harvester);
    engine.Step(1.0 / 60);
    for (const Ref<TaskGiver>& g : freeRide->taskGivers)
        EXPECT_EQ(g->sceneObject()->activeInHierarchy(), g->task.carType == CarType::Harvester)
            << g->sceneObject()->name();
    // The loop has just shown this giver to be off the map, yet its event can still be raised. The
    // refusal must therefore come from the handling of the event, and it must not block the giver
    // either.
    Take(*tractorGiver);
    EXPECT_EQ(freeRide->CurrentTask(), nullptr);
    EXPECT_FALSE(tractorGiver->BlockMission());
}

TEST_F(FreeRideTest, TakingATaskStopsTimeShowsItAndHidesTheOtherGivers) {
    TaskGiver* yard = Giver("TractorYard");
    // No frame is stepped in this test, so everything checked below has to happen within the event
    // call itself.
    Take(*yard);
    ASSERT_NE(freeRide->CurrentTask(), nullptr);
    EXPECT_EQ(freeRide->CurrentTaskGiver(), yard);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(yard->BlockMission());
    EXPECT_TRUE(Shown("GameCanvas/TaskGoButton"));
    EXPECT_TRUE(Shown("FreeRideTasks/Finishes/TractorYardFinish0"));
    EXPECT_FALSE(Giver("TractorFuel")->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(MarkerShown(*yard));
    EXPECT_TRUE(gm->freeRideTaskController->arrow->sceneObject()->activeInHierarchy());

    // Another giver while the task runs changes nothing.
    TaskGiver* other = Giver("TractorRepair");
    Take(*other);
    EXPECT_EQ(freeRide->CurrentTaskGiver(), yard);
    EXPECT_FALSE(other->BlockMission());
    // Taking the task left the time scale at 0; Go sets it back to 1. A test that needs game time
    // to pass after a start has to press it or call gm->Play().
    PressGo();
    EXPECT_EQ(Time::timeScale(), 1);
}

// A task's start sets the counters back; the home store's cargo neither goes deaf nor takes that
// for a purchase, and no counter completes anything in the free ride.
TEST_F(FreeRideTest, ATaskStartKeepsTheCountersListenersAndBuysNothing) {
    ShopCargo* cargo = FindObjectOfType<ShopCargo>();
    ASSERT_NE(cargo, nullptr);
    int completed = 0;
    Connection watch = gm->taskController->MissionCompleted.Add([&] { ++completed; });
    gm->taskController->SetFeedBought(2);
    cargo->SetSeedsBought(false);
    Take(*Giver("TractorYard"));
    EXPECT_FALSE(cargo->SeedsBought());  // written back to 0: nothing bought
    gm->taskController->SetFeedBought(1);
    EXPECT_TRUE(cargo->SeedsBought());
    EXPECT_EQ(completed, 0);
}

TEST_F(FreeRideTest, TheFinishPaysTheRewardOnceAndTheGiverComesBackAfterItsBlock) {
    TaskGiver* yard = Giver("TractorYard");
    const int reward = yard->task.reward;
    // With a reward of 0 the gold would stay at 1000 whether or not the finish paid.
    ASSERT_GT(reward, 0);
    PlayerData::SetGold(1000);
    Take(*yard);
    PressGo();
    // The two calls come with no frame between them, so the second must be turned down at once:
    // the gold has to be 1000 + reward, not 1000 + 2 * reward.
    freeRide->FinishReached();
    freeRide->FinishReached();  // the same frame, a second finish trigger
    EXPECT_EQ(PlayerData::Gold(), 1000 + reward);
    EXPECT_TRUE(Shown("GameCanvas/TaskCompletionMenu"));
    EXPECT_EQ(Time::timeScale(), 0);

    // Payment and the completion menu are checked before this frame, the clearing of the task and
    // the return of the other givers after it.
    engine.Step(1.0 / 60);
    EXPECT_EQ(freeRide->CurrentTask(), nullptr);
    EXPECT_FALSE(Shown("FreeRideTasks/Finishes/TractorYardFinish0"));
    EXPECT_TRUE(Giver("TractorFuel")->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(MarkerShown(*Giver("TractorFuel")));
    EXPECT_TRUE(yard->BlockMission());
    EXPECT_FALSE(MarkerShown(*yard));
    freeRide->FinishReached();  // no task: nothing to pay
    EXPECT_EQ(PlayerData::Gold(), 1000 + reward);

    // The block counts game time only.
    engine.StepSeconds(2);
    // Time still stands at 0 from the completion, so two stepped seconds must leave the block at
    // its full length.
    EXPECT_DOUBLE_EQ(yard->BlockSecondsLeft(), TaskGiver::kBlockSeconds);
    gm->Play();
    // Stops 10 s short of the block's end, where the giver must still be blocked. The 12 s that
    // follow carry the total to 2 s past it.
    engine.StepSeconds(TaskGiver::kBlockSeconds - 10);
    EXPECT_TRUE(yard->BlockMission());
    EXPECT_FALSE(MarkerShown(*yard));
    engine.StepSeconds(12);
    EXPECT_FALSE(yard->BlockMission());
    EXPECT_TRUE(MarkerShown(*yard));
}

TEST_F(FreeRideTest, AGiverSwitchedOffByAnotherTaskStillComesBack) {
    TaskGiver* yard = Giver("TractorYard");
    Take(*yard);
    freeRide->CompleteTask();
    engine.Step(1.0 / 60);
    gm->Play();
    Take(*Giver("TractorFuel"));  // the yard's giver is switched off meanwhile
    // Taking the second task stopped time again. Without this call the yard's block would not
    // count down during the steps below.
    gm->Play();
    engine.StepSeconds(TaskGiver::kBlockSeconds + 2);
    freeRide->CompleteTask();
    engine.Step(1.0 / 60);
    // One frame brings the givers back, as the finish test shows. The second leaves the yard's
    // giver a whole frame on the map before its marker is checked.
    engine.Step(1.0 / 60);
    EXPECT_FALSE(yard->BlockMission());
    EXPECT_TRUE(MarkerShown(*yard));
}

TEST_F(FreeRideTest, LosingEndsTheTaskWithoutPayAndKeepsTimeStopped) {
    PlayerData::SetGold(1000);
    TaskGiver* yard = Giver("TractorYard");
    Take(*yard);
    // Sets time running, so that the 0 checked after GameOver comes from the loss and not from the
    // task's start.
    PressGo();
    gm->GameOver();
    EXPECT_EQ(Time::timeScale(), 0);
    engine.Step(1.0 / 60);
    EXPECT_EQ(freeRide->CurrentTask(), nullptr);
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_FALSE(Shown("GameCanvas/TaskCompletionMenu"));
    EXPECT_TRUE(yard->BlockMission());
    // Checked again after the frame, since clearing the lost task must not set time running.
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(FreeRideTest, ATaskIsDrivenToItsFinishWithTheThrottleAndTheWheel) {
    PlayerData::SetGold(1000);
    auto* controller = gm->playerCar()->GetComponent<VehicleController>();
    Transform* car = gm->playerTransform();
    TaskGiver* yard = Giver("TractorYard");
    const int reward = yard->task.reward;
    // Steers towards a point through the vehicle's own axes, as a player's stick would.
    auto driveTowards = [&](const Vector3& target) {
        const Vector3 local = glm::inverse(car->rotation()) * (target - car->position());
        controller->SetInputOverride(1, std::clamp(local.x / 4.0f, -1.0f, 1.0f), false);
    };
    for (int frame = 0; frame < 900 && !freeRide->CurrentTask(); ++frame) {
        driveTowards(yard->transform()->position());
        engine.Step(1.0 / 60);
    }
    ASSERT_NE(freeRide->CurrentTask(), nullptr) << "the giver near the start was not reached";
    EXPECT_EQ(freeRide->CurrentTaskGiver(), yard);
    const Vector3 finish = freeRide->CurrentTask()->position->position();
    PressGo();
    controller->SetInputOverride(0, 0, false);  // the pedal held into the offer is let go
    engine.Step(1.0 / 60);
    for (int frame = 0; frame < 1200 && PlayerData::Gold() == 1000; ++frame) {
        driveTowards(finish);
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(PlayerData::Gold(), 1000 + reward);
}

// Driven into a giver at speed, the vehicle stands while the offer is open and after Go; the
// pedal held all the while does not drive it on until it has been let go and pressed again.
TEST_F(FreeRideTest, AnOfferStopsTheVehicleAndAPedalHeldAcrossItIsNotReplayed) {
    auto* controller = gm->playerCar()->GetComponent<VehicleController>();
    Transform* car = gm->playerTransform();
    TaskGiver* yard = Giver("TractorYard");
    for (int frame = 0; frame < 900 && !freeRide->CurrentTask(); ++frame) {
        const Vector3 local =
            glm::inverse(car->rotation()) * (yard->transform()->position() - car->position());
        controller->SetInputOverride(1, std::clamp(local.x / 4.0f, -1.0f, 1.0f), false);
        engine.Step(1.0 / 60);
    }
    ASSERT_NE(freeRide->CurrentTask(), nullptr);
    ASSERT_GT(controller->speed(), 5.0f) << "it reached the giver driving";
    engine.StepSeconds(1);  // reading the offer, the pedal still down
    PressGo();
    const Vector3 at = car->position();
    engine.StepSeconds(1);
    EXPECT_LT(std::abs(controller->speed()), 1.0f);
    EXPECT_LT(glm::length(car->position() - at), 0.5f) << "the held pedal drove it on";
    controller->SetInputOverride(0, 0, false);
    engine.Step(1.0 / 60);
    controller->SetInputOverride(1, 0, false);
    engine.StepSeconds(1);
    EXPECT_GT(controller->speed(), 3.0f) << "pressed again, it drives";
}

TEST(TaskGiverPick, EveryEntryOfAListCanBePicked) {
    std::mt19937 random(7);
    // Each draw must lie below `count`, so `count` different values mean that every index came up:
    // for 3 entries, 0, 1 and 2. With 200 draws, a fair pick leaves one out with negligible
    // probability even for 5 entries.
    for (std::size_t count : {1u, 2u, 3u, 5u}) {
        std::set<std::size_t> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::size_t i = TaskGiver::PickIndex(count, random);
            ASSERT_LT(i, count);
            seen.insert(i);
        }
        EXPECT_EQ(seen.size(), count) << count << " entries";
    }
    // An empty list gives 0, which is not a valid index into it, so a caller has to check for
    // emptiness before using the result.
    EXPECT_EQ(TaskGiver::PickIndex(0, random), 0u);
}

TEST(TaskGiverPick, ARandomGiverOffersEachTaskOfItsList) {
    Engine engine;
    TaskGiver* giver = SceneObject::Create("Giver")->AddComponent<TaskGiver>();
    for (const char* name : {"a", "b", "c"}) giver->randomMissionContainer.emplace_back().special_name = name;
    engine.Service<RandomSource>().Seed(11);
    std::set<std::string> offered;
    for (int draw = 0; draw < 100; ++draw) {
        giver->PickRandomTask();
        offered.insert(giver->task.special_name);
    }
    EXPECT_EQ(offered, (std::set<std::string>{"a", "b", "c"}));
    giver->randomMissionContainer.clear();
    giver->PickRandomTask();  // an empty list keeps the task
    EXPECT_FALSE(giver->task.special_name.empty());
}

// A task finished, the farm saved, then Continue: the vehicle stands where it was, in the ring,
// and nothing is offered or paid again.
TEST_F(FreeRideTest, ContinueAfterAFinishedTaskPaysNothingAgain) {
    TaskGiver* yard = Giver("TractorYard");
    Take(*yard);
    PressGo();
    Transform* car = gm->playerTransform();
    Rigidbody* body = car->sceneObject()->GetComponent<Rigidbody>();
    const Vector3 finish = freeRide->CurrentTask()->position->position();
    body->MovePosition(finish + Vector3(0, 1, 0));
    for (int frame = 0; frame < 120 && !Shown("GameCanvas/TaskCompletionMenu"); ++frame)
        engine.Step(1.0 / 60);
    ASSERT_TRUE(Shown("GameCanvas/TaskCompletionMenu"));
    At("GameCanvas/TaskCompletionMenu/ContinueButton")->GetComponent<Button>()->Press();
    engine.StepSeconds(1);
    gm->Save();
    const int gold = PlayerData::Gold();

    StartGame(GameRegime::Free);
    freeRide = gm->freeRideTaskController.Get();
    EXPECT_LT(glm::distance(gm->playerTransform()->position(), finish), 8.0f);
    engine.StepSeconds(3);
    EXPECT_EQ(PlayerData::Gold(), gold);
    EXPECT_EQ(freeRide->CurrentTask(), nullptr);
}

TEST_F(FreeRideTest, ContinueDrivesTheVehicleDrivenWhenSaved) {
    gm->ChooseNextCar();
    const CarType driven = gm->playerCar()->type;
    ASSERT_NE(driven, CarType::Traktor);
    gm->Save();
    StartGame(GameRegime::Free);
    EXPECT_EQ(gm->playerCar()->type, driven);
    EXPECT_EQ(gm->currentPlayerCarInfo()->type, driven);
}

// The vehicle changed during a task: at its end only the new vehicle's givers stand on the map.
TEST_F(FreeRideTest, AVehicleChangedDuringATaskLeavesNoGiverOfTheOldOneBehind) {
    TaskGiver* yard = Giver("TractorYard");
    Take(*yard);
    PressGo();
    gm->ChooseCar(CarType::Harvester);
    freeRide->CompleteTask();
    engine.Step(1.0 / 60);
    for (const Ref<TaskGiver>& g : freeRide->taskGivers)
        EXPECT_EQ(g->sceneObject()->activeInHierarchy(), g->task.carType == CarType::Harvester)
            << g->sceneObject()->name();
    // A giver of another vehicle that is met anyway keeps its marker and starts nothing.
    TaskGiver* fuel = Giver("TractorFuel");
    fuel->sceneObject()->SetActive(true);
    fuel->OnTriggerEnter(*gm->playerTransform()->sceneObject()->GetComponent<Collider>());
    EXPECT_EQ(freeRide->CurrentTask(), nullptr);
    EXPECT_TRUE(MarkerShown(*fuel));
}

}  // namespace
}  // namespace farm::test
