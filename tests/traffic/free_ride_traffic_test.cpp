// The free ride peopled: after a minute of the game there are cars on the roads and people on the
// footpaths, the pool has not grown, and what the dump shows agrees.

#include "../game/GameSceneFixture.h"
#include "traffic/BotController.h"
#include "traffic/CarAI.h"
#include "world/MonoPull.h"

namespace farm::test {
namespace {

size_t PoolSize(const MonoPull& pool, const BotController& bots) {
    size_t n = 0;
    for (const BotSet& set : bots.setOfBot)
        for (const std::string& key : set.keys)
            if (const auto* nodes = pool.Nodes(key)) n += nodes->size();
    return n;
}

TEST_F(GameSceneTest, AfterAMinuteOfTheFreeRideCarsAndPeopleAreOut) {
    StartGame(GameRegime::Free);
    BotController* bots = BotController::Instance;
    ASSERT_NE(bots, nullptr);
    const size_t pooled = PoolSize(*MonoPull::Instance, *bots);
    engine.StepSeconds(60);
    EXPECT_GT(bots->CountOut("road"), 8);
    EXPECT_GT(bots->CountOut("footpath"), 2);
    EXPECT_LE(bots->SpawnedCount(), bots->max_objects);
    EXPECT_EQ(PoolSize(*MonoPull::Instance, *bots), pooled) << "the pool grew";
    int moving = 0;
    for (int i = 0; i < bots->SpawnedCount(); ++i) {
        const CarAI* agent = bots->SpawnedAt(i);
        ASSERT_TRUE(agent->sceneObject()->activeSelf());
        if (agent->speed > 0) ++moving;
    }
    EXPECT_GT(moving, bots->SpawnedCount() / 3) << "most are going somewhere";
}

}  // namespace
}  // namespace farm::test
