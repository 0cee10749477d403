// The HUD's rings counter and distance to the target, in the bundled game scene.

#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "feedback/RouteProgress.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "tasks/Checkpoint.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

class RouteProgressTest : public GameSceneTest {
protected:
    // Has to run before PassRings, Counter or Distance, which use the pointers it fills without
    // checking them.
    void Play(int level) {
        missions = StartMission(level);
        ASSERT_NE(missions, nullptr);
        progress = FindObjectOfType<RouteProgress>();
        ASSERT_NE(progress, nullptr);
    }
    /// Drives through the stops in order, as far as `rings`, then lets a frame draw the HUD.
    void PassRings(int rings) {
        // The rings' trigger handlers are called directly with the player's collider, so the
        // vehicle itself stays where it is.
        Collider& player = *gm->playerTransform()->sceneObject()->GetComponent<BoxCollider>();
        Transform* stop = missions->currentTask.position.Get();
        for (int i = 0; i < rings; ++i) {
            auto* ring = stop->sceneObject()->GetComponent<Checkpoint>();
            ASSERT_NE(ring, nullptr) << "stop " << i;
            // The next stop is read before the trigger, because passing a ring hides it and moves
            // the target on. Each stop passed must carry a Checkpoint, or the assertion above ends
            // the walk.
            stop = ring->newTarget.Get();
            ring->OnTriggerEnter(player);
        }
        engine.Step(1.0 / 60);
    }
    /// The text, or "hidden" when its box is not shown.
    static std::string Shown(const Ref<Text>& text, const Ref<SceneObject>& box) {
        // A box under an inactive parent counts as hidden too, whatever its own flag says.
        return box->activeInHierarchy() ? text->text : "hidden";
    }
    std::string Counter() const { return Shown(progress->counterText, progress->counterBox); }
    std::string Distance() const { return Shown(progress->distanceText, progress->distanceBox); }

    // Both stay null until a test fills them; the free ride sets only progress, as it has no
    // mission to follow.
    TaskController* missions = nullptr;
    RouteProgress* progress = nullptr;
};

struct Passing {
    const char* name;
    int level;
    int rings;
    const char* counter;
    bool finishNamed;  // the distance says the finish is next
};

class RingsCounterTest : public RouteProgressTest, public ::testing::WithParamInterface<Passing> {};

TEST_P(RingsCounterTest, CountsTheRingsPassedOfTheLevelsRoute) {
    Play(GetParam().level);
    PassRings(GetParam().rings);
    EXPECT_EQ(Counter(), GetParam().counter);
    EXPECT_NE(Distance(), "hidden");
    EXPECT_EQ(Distance().starts_with("Finish "), GetParam().finishNamed) << Distance();
}

// The total includes the finish: level 11 has nothing but a finish and reads 0 / 1, and level 1
// with two rings passed reads 2 / 3 with the finish next. Level 5 hides the counter while its
// distance still shows.
INSTANTIATE_TEST_SUITE_P(Levels, RingsCounterTest,
                         ::testing::Values(Passing{"FirstRouteAtTheStart", 1, 0, "Rings 0 / 3", false},
                                           Passing{"FirstRouteOnePassed", 1, 1, "Rings 1 / 3", false},
                                           Passing{"FirstRouteBeforeTheFinish", 1, 2, "Rings 2 / 3", true},
                                           Passing{"LongestRouteHalfWay", 22, 3, "Rings 3 / 5", false},
                                           Passing{"ATargetWithoutARoute", 5, 0, "hidden", false},
                                           Passing{"AFinishAlone", 11, 0, "Rings 0 / 1", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RouteProgressTest, TheDistanceIsTheWholeMetresOnTheGroundToTheTarget) {
    Play(1);
    const Vector3 car = gm->playerTransform()->position();
    // On the ground 30 and 40 give 50 m; with the height of 25 counted it would be about 56 m.
    missions->transform()->SetPosition(car + Vector3(30, 25, 40));  // height does not count
    engine.Step(1.0 / 60);
    const float moved = glm::length(gm->playerTransform()->position() - car);
    // The vehicle may shift during the frame. Below 0.4 m the distance stays between 49.6 and
    // 50.4, so the nearest whole metre is still 50.
    ASSERT_LT(moved, 0.4f);
    EXPECT_EQ(Distance(), "50 m");
}

TEST_F(RouteProgressTest, PassingARingFlashesTheCounterForAMoment) {
    Play(1);
    const Color normal = progress->counterText->color;
    PassRings(1);
    EXPECT_NE(progress->counterText->color.g, normal.g);
    // Turns the flash time into frames at 60 a second, with five to spare for the fraction the
    // cast drops: a flash of 0.5 s would get 35 frames.
    for (int frame = 0; frame < int(progress->flashSeconds * 60) + 5; ++frame) engine.Step(1.0 / 60);
    EXPECT_NEAR(progress->counterText->color.g, normal.g, 1e-4f);
    EXPECT_NEAR(progress->counterText->color.b, normal.b, 1e-4f);
}

TEST_F(RouteProgressTest, TheFreeRideShowsNeither) {
    StartGame(GameRegime::Free);
    progress = FindObjectOfType<RouteProgress>();
    ASSERT_NE(progress, nullptr);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Counter(), "hidden");
    EXPECT_EQ(Distance(), "hidden");
}

}  // namespace
}  // namespace farm::test
