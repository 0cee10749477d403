// The herd of the bundled game scene: at least eight cows round the barn, walking on the pasture.

#include <gtest/gtest.h>

#include "dairy/Cow.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"

namespace farm::test {
namespace {

TEST_F(GameSceneTest, EightCowsWalkThePastureRoundTheBarn) {
    StartGame(GameRegime::Free);
    const std::vector<Cow*> cows = FindObjectsOfType<Cow>();
    ASSERT_GE(cows.size(), 8u);
    std::vector<Vector3> start;
    for (Cow* c : cows) start.push_back(c->transform()->position());
    engine.StepSeconds(30);
    int moved = 0;
    for (size_t i = 0; i < cows.size(); ++i) {
        const Vector3 p = cows[i]->transform()->position();
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 1.0f)) << cows[i]->name() << " left the pasture";
        EXPECT_LT(std::abs(hit.position.y - p.y), 0.5f) << cows[i]->name() << " floats or sinks";
        if (glm::distance(p, start[i]) > 3.0f) ++moved;
    }
    EXPECT_GE(moved, 4) << "half the herd should have walked in half a minute";
}

}  // namespace
}  // namespace farm::test
