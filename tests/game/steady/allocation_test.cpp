// An idle or driving frame of the game allocates nothing, whatever the scenes come to hold.

#include "CaseNames.h"
#include "game/GameSceneFixture.h"
#include "game/steady/CountingAllocator.h"
#include "platform/core/Routine.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

// Long enough for start-up routines, first-use caches, bodies coming to rest and the fields' first
// ripening (a one-off: it writes a preference) to be over.
constexpr int kSettleFrames = 3000;
constexpr int kCountedFrames = 1000;

struct SteadyCase {
    const char* label;
    GameRegime regime;
    const char* heldKey;  // nullptr: no input at all
};

class SteadyFrameTest : public GameSceneTest, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(SteadyFrameTest, AllocatesNothing) {
    const SteadyCase& c = GetParam();
    StartGame(c.regime);
    if (c.heldKey) {
        ASSERT_TRUE(engine.Service<InputSystem>().PressKey(c.heldKey));
    }
    engine.StepFrames(kSettleFrames);

    AllocationCount::Start();
    engine.StepFrames(kCountedFrames);
    const size_t allocations = AllocationCount::Stop();

    EXPECT_EQ(allocations, 0u) << allocations << " allocations in " << kCountedFrames
                               << " frames; the first of them, in bytes: " << AllocationCount::FirstSizes();
}

INSTANTIATE_TEST_SUITE_P(GameScene, SteadyFrameTest,
                         ::testing::Values(SteadyCase{"FreeRideIdle", GameRegime::Free, nullptr},
                                           SteadyCase{"FreeRideDriving", GameRegime::Free, "W"},
                                           SteadyCase{"MissionIdle", GameRegime::Missions, nullptr}),
                         [](const auto& param) { return std::string(param.param.label); });

// Routines that wait every frame, or for a condition, reuse the scheduler's lists.
struct Waiter : Component {
    bool ready = false;
    int frames = 0;
    Routine EveryFrame() {
        while (true) {
            ++frames;
            co_await Wait::NextFrame();
        }
    }
    Routine UntilReady() {
        co_await Wait::Until([this] { return ready; });
    }
};

TEST(SchedulerSteadyTest, WaitingRoutinesAllocateNothingPerFrame) {
    Engine engine;
    auto* waiter = SceneObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->EveryFrame());
    waiter->StartRoutine(waiter->UntilReady());
    engine.StepFrames(10);

    AllocationCount::Start();
    engine.StepFrames(100);
    const size_t allocations = AllocationCount::Stop();

    EXPECT_EQ(allocations, 0u) << "first sizes: " << AllocationCount::FirstSizes();
    EXPECT_EQ(waiter->frames, 111);
}

}  // namespace
}  // namespace farm::test
