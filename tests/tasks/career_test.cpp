// The level a mission controller sets up: which task a stored level plays, the starting
// conditions after their frames, the target zone.

#include "CaseNames.h"
#include "TasksFixture.h"
#include "game/LevelStartingConditions.h"
#include "platform/physics/SphereCollider.h"

namespace farm::test {
namespace {

// Puts the zone collider on the controller's own scene object, so that moving the controller moves
// the zone, and names each task after its level so a test can tell which one was chosen.
class CareerTest : public TasksTest {
protected:
    CareerTest() {
        zone = controller->sceneObject()->AddComponent<SphereCollider>();
        zone->isTrigger = true;
        // The level number indexes tasks directly: slot 0 is filler, and the highest playable
        // level is size - 1, here 3.
        controller->tasks.resize(4);  // levels 1 to 3
        for (int i = 1; i < 4; ++i)
            controller->tasks[static_cast<size_t>(i)].special_name = "level " + std::to_string(i);
        PlayerData::tutorialCompleted = 1;
    }
    SphereCollider* zone = nullptr;
};

// One row: the level found in PlayerData, the level that Init() must settle on, and whether the
// change is logged.
struct Stored {
    int stored, played;
    bool warned;
};

class StoredLevelTest : public CareerTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(StoredLevelTest, ALevelWithoutATaskFallsBackWithAWarning) {
    PlayerData::missionLevel = GetParam().stored;
    controller->Init();
    // Init() writes the level it settled on back to PlayerData, so later readers see the played
    // level and not the stored one.
    EXPECT_EQ(PlayerData::missionLevel, GetParam().played);
    EXPECT_EQ(controller->currentTask.special_name, "level " + std::to_string(GetParam().played));
    const std::string warning = "Mission level " + std::to_string(GetParam().stored) +
                                " has no task; playing level " + std::to_string(GetParam().played);
    // Compared with the flag instead of expected true, so the rows with a valid level also prove
    // that no warning is logged.
    EXPECT_EQ(log.Contains(LogLevel::Warning, warning), GetParam().warned);
}

// Levels 1 and 3 are the edges that pass unchanged. 0 and -4 are raised to 1, while 4 and 999 are
// lowered to 3, the last index of tasks.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelTest,
                         ::testing::Values(Stored{1, 1, false}, Stored{3, 3, false}, Stored{0, 1, true},
                                           Stored{-4, 1, true}, Stored{4, 3, true}, Stored{999, 3, true}));

TEST_F(CareerTest, NoLevelAtAllIsAnErrorAndNoCrash) {
    // Only the filler slot is left, so there is no level to fall back to, not even 1.
    controller->tasks.resize(1);
    PlayerData::missionLevel = 1;
    controller->Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TaskController has no mission level to play"));
}

struct Condition {
    const char* name;
    ItemType action;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    float (*read)();
};

class StartingConditionTest : public CareerTest, public ::testing::WithParamInterface<Condition> {};

TEST_P(StartingConditionTest, RepairAndRefuelLevelsStartFullForFourFramesThenAt20) {
    // Both values start at 100, so a later 20 can only come from the starting condition.
    PlayerData::SetFuel(100);
    PlayerData::SetDurability(100);
    // Level 2 plays tasks[2], so the action has to be set there before Init() makes it the current
    // task. ApplyStartingConditions() comes after Init() because it works on the controller that
    // Init() has set up.
    controller->tasks[2].actionRequired = GetParam().action;
    PlayerData::missionLevel = 2;
    ASSERT_TRUE(controller->Init());
    ApplyStartingConditions(*controller);  // as the game controller does
    // The drop belongs to the fourth step: steps 1 to 3 must still read 100 and the next one 20,
    // so a shift by one frame either way fails.
    for (int frame = 1; frame <= 3; ++frame) {
        engine.Step(1.0 / 60);
        EXPECT_EQ(GetParam().read(), 100) << "frame " << frame;
    }
    engine.Step(1.0 / 60);
    EXPECT_EQ(GetParam().read(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StartingConditionTest,
    ::testing::Values(Condition{"Refuel", ItemType::Refuel, [] { return PlayerData::Fuel(); }},
                      Condition{"Repair", ItemType::Repaired, [] { return PlayerData::Durability(); }}),
    [](const auto& param) { return std::string(param.param.name); });

struct FeedGold {
    int stored, started;
};

class FeedLevelGoldTest : public CareerTest, public ::testing::WithParamInterface<FeedGold> {};

// Checks the top-up twice: right after ApplyStartingConditions(), and again after one frame that
// begins with the stored amount put back.
TEST_P(FeedLevelGoldTest, AFeedBuyingLevelCanAffordOneSackAtOnceAndAfterTheLoad) {
    PlayerData::SetGold(GetParam().stored);
    controller->tasks[2].actionRequired = ItemType::FeedBought;
    PlayerData::missionLevel = 2;
    ASSERT_TRUE(controller->Init());
    ApplyStartingConditions(*controller);  // as the game controller does
    EXPECT_EQ(PlayerData::Gold(), GetParam().started);
    // The first frame loads the stored gold over it.
    PlayerData::SetGold(GetParam().stored);
    engine.Step(1.0 / 60);
    EXPECT_EQ(PlayerData::Gold(), GetParam().started);
}

// Gold is raised to a floor of 50, not increased by 50: 49 becomes 50 and not 99, a debt of -30
// also becomes 50, and 50 or 400 stay as they are.
INSTANTIATE_TEST_SUITE_P(Gold, FeedLevelGoldTest,
                         ::testing::Values(FeedGold{0, 50}, FeedGold{-30, 50}, FeedGold{49, 50},
                                           FeedGold{50, 50}, FeedGold{400, 400}));

TEST_F(CareerTest, OnlyAFeedBuyingLevelTopsGoldUp) {
    PlayerData::SetGold(0);
    controller->tasks[2].actionRequired = ItemType::DeliveredToHomeStore;
    PlayerData::missionLevel = 2;
    ASSERT_TRUE(controller->Init());
    ApplyStartingConditions(*controller);  // as the game controller does
    // Five frames run past both delayed effects tested above, the gold in the first frame and the
    // drop to 20 in the fourth.
    engine.StepFrames(5);
    EXPECT_EQ(PlayerData::Gold(), 0);
}

TEST_F(CareerTest, ARadiusOfZeroMeansNoZoneAndACountedTaskCompletes) {
    controller->tasks[1].actionRequired = ItemType::Refuel;
    controller->tasks[1].quantityActionRequired = 1;
    PlayerData::missionLevel = 1;
    controller->Init();
    EXPECT_FALSE(zone->enabled());
    // The test never calls AddCompletionHandler() itself, so the completion shows that Init()
    // subscribes it. One refuel reaches the quantity of 1.
    controller->SetRefueled(1);
    EXPECT_EQ(completions, 1);
}

// The place is given as a transform of another object. Init() moves the controller there, and the
// collider follows because it sits on the same object.
TEST_F(CareerTest, AZoneTakesTheTasksPlaceAndRadius) {
    SceneObject* place = SceneObject::Create("Target");
    place->transform()->SetPosition(Vector3(12, 0, -7));
    controller->tasks[1].position = place->transform();
    controller->tasks[1].radius = 6;
    PlayerData::missionLevel = 1;
    controller->Init();
    EXPECT_TRUE(zone->enabled());
    EXPECT_EQ(zone->radius, 6);
    EXPECT_EQ(controller->transform()->position(), Vector3(12, 0, -7));
}

}  // namespace
}  // namespace farm::test
