/*
 * Drives the traffic spawner with SpawnTick called by hand and checks which cars are out
 * afterwards. The tests lay a pool and a road of nodes, build the spawner, call Init and then
 * tick. What limits a tick varies from test to test: the ring's radii, the ground's layer, the
 * counts, and the player's distance, which also sends cars back to the pool. Moving the player, or
 * switching the driven vehicle, between ticks is how a car comes to be far away.
 */
#include "CaseNames.h"
#include "TrafficFixture.h"
#include "session/CarView.h"
#include "session/Session.h"

namespace farm::test {
namespace {

TEST_F(TrafficTest, ASpawnTickAddsOneCarOnTheRoadsGroundAndStartsItOnItsNode) {
    Pool(3);
    // 40 nodes 8 m apart, from z = -150 to 162, so the ring of 10 to 60 m round the player at the
    // origin has road on both sides.
    Road(40, 8, -150);
    BotController* bots = Spawner(10, 60, 5);
    bots->Init();
    int inits = 0, spawns = 0;
    auto i = bots->OnInit.Add([&](CarAI*) { ++inits; });
    auto s = bots->OnSpawn.Add([&](CarAI* a) {
        ++spawns;
        EXPECT_NE(a->curNode.Get(), nullptr);
    });
    bots->SpawnTick();
    ASSERT_EQ(bots->SpawnedCount(), 1);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(spawns, 1);
    // On the lane, where its nearest node stands.
    const Vector3 at = bots->SpawnedAt(0)->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_GT(glm::length(Vector2(at.x, at.z)), 10.0f - 8.0f);
}

// Cases in which a tick spawns nothing.
struct Barren {
    const char* label;
    float minRadius, maxRadius;
    int maxObjects;
    int groundLayer;  // of the only ground under the player
    // Cars brought out before the five ticks that must add none.
    int alreadyOut;
};

// TrafficTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in Test a second time.
class NoSpawnTest : public TrafficTest, public ::testing::WithParamInterface<Barren> {};

TEST_P(NoSpawnTest, NothingComesOut) {
    const Barren& c = GetParam();
    roadGround->SetLayer(c.groundLayer);
    // The set takes its allowed layer from an object. If that were roadGround, changing its layer
    // would change the allowed one along with it, so a separate slab stands for the set.
    SceneObject* setGround = Ground(kRoadLayer, 1000, 1000, 10);  // the set's layer, far away
    Pool(4);
    Road(40, 8, -150);
    BotController* bots = Spawner(c.minRadius, c.maxRadius, c.maxObjects);
    bots->setOfBot[0].objectWithAllowedLayer = setGround;
    bots->Init();
    if (c.alreadyOut > 0) {
        roadGround->SetLayer(kRoadLayer);
        for (int k = 0; k < c.alreadyOut; ++k) bots->SpawnTick();
        ASSERT_EQ(bots->SpawnedCount(), c.alreadyOut);
    }
    const long raysBefore = bots->raysCast();
    for (int k = 0; k < 5; ++k) bots->SpawnTick();
    EXPECT_EQ(bots->SpawnedCount(), c.alreadyOut);
    if (c.minRadius >= c.maxRadius) {
        EXPECT_EQ(bots->raysCast(), raysBefore) << "no spot of the ring is ever tried";
    }
}

INSTANTIATE_TEST_SUITE_P(Spawner, NoSpawnTest,
                         ::testing::Values(Barren{"AllOutAndNoneFar", 10, 60, 2, kRoadLayer, 2},
                                           Barren{"InnerRadiusNotBelowOuter", 60, 60, 5, kRoadLayer, 0},
                                           Barren{"InnerRadiusBeyondOuter", 80, 60, 5, kRoadLayer, 0},
                                           Barren{"GroundOfNoSet", 10, 60, 5, kOtherLayer, 0}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(TrafficTest, APooledCarSpawnedAgainKeepsItsNodeAndIsInitedOnce) {
    Pool(0);  // one object, made by the pool and then reused
    Road(40, 8, -150);
    BotController* bots = Spawner(10, 60, 1);
    bots->Init();
    int inits = 0, spawns = 0;
    auto i = bots->OnInit.Add([&](CarAI*) { ++inits; });
    auto s = bots->OnSpawn.Add([&](CarAI*) { ++spawns; });
    bots->SpawnTick();
    ASSERT_EQ(bots->SpawnedCount(), 1);
    CarAI* first = bots->SpawnedAt(0);
    // 25,000,000 in squared metres against a destroy_radius_sqr of 10,000, and far off the 400 m
    // slab of road ground, so the car goes back and no other comes out in the same tick.
    player->transform()->SetPosition({0, 0, 5000});  // far: it goes back
    bots->SpawnTick();
    player->transform()->SetPosition({0, 0, 0});
    bots->SpawnTick();
    ASSERT_EQ(bots->SpawnedCount(), 1);
    EXPECT_EQ(bots->SpawnedAt(0), first);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(spawns, 2);
    // Its subscriptions are one set: asking it back once returns it once, and nothing else.
    first->OnDestroyEvent.Invoke(first);
    EXPECT_EQ(bots->SpawnedCount(), 0);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
}

class DistanceTest : public TrafficTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DistanceTest, OnlyAnAgentThatMayBeDestroyedGoesBackForDistance) {
    const bool dontDestroy = GetParam();
    SceneObject* poolObject = SceneObject::Create("Pool");
    SceneObject* group = SceneObject::Create("Car", poolObject->transform());
    // Set on the template before Init, so that the car the pool makes from it carries the flag;
    // the fixture's Pool() would have called Init already.
    MakeCar("CarTemplate", group->transform())->GetComponent<CarAI>()->dontDestroy = dontDestroy;
    Add<MonoPull>(poolObject).Init();
    Road(40, 8, -150);
    BotController* bots = Spawner(10, 60, 1);
    bots->Init();
    bots->SpawnTick();
    ASSERT_EQ(bots->SpawnedCount(), 1);
    player->transform()->SetPosition({0, 0, 5000});
    bots->SpawnTick();
    EXPECT_EQ(bots->SpawnedCount(), dontDestroy ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spawner, DistanceTest, ::testing::Bool(), [](const auto& p) {
    return std::string(p.param ? "DontDestroy" : "MayBeDestroyed");
});

TEST_F(TrafficTest, AfterAVehicleSwitchTheRingAndTheDistanceAreTheNewVehicles) {
    Pool(2);
    Road(40, 8, -150);
    SceneObject* first = SceneObject::Create("Tractor");
    SceneObject* second = SceneObject::Create("Truck");
    second->transform()->SetPosition({0, 0, 5000});
    Session& session = *Session::Current();
    session.SetDriven(&Add<CarView>(first));
    BotController* bots = Spawner(10, 60, 2);
    // Spawner() has filled in the fixture's player; with that cleared, Init has to take the
    // session's driven vehicle.
    bots->player = nullptr;
    bots->Init();
    EXPECT_EQ(bots->player.Get(), first->transform());
    bots->SpawnTick();
    ASSERT_EQ(bots->SpawnedCount(), 1);
    session.SetDriven(&Add<CarView>(second));
    session.AnnounceVehicleChanged();
    EXPECT_EQ(bots->player.Get(), second->transform());
    bots->SpawnTick();  // the first car is far from the truck: back; no road under the truck
    EXPECT_EQ(bots->SpawnedCount(), 0);
}

TEST_F(TrafficTest, AtMostTheSetsDensityOfItIsOut) {
    Pool(4);
    Road(40, 8, -150);
    BotController* bots = Spawner(10, 60, 4);
    // The pool and max_objects both allow 4 and six ticks are run, so the set's density of 2 is
    // what holds the count.
    bots->setOfBot[0].density = 2;
    bots->Init();
    for (int k = 0; k < 6; ++k) bots->SpawnTick();
    EXPECT_EQ(bots->SpawnedCount(), 2);
}

}  // namespace
}  // namespace farm::test
