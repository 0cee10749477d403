// The autopilot working the front loader: a hay bale lifted and dropped into the feed mixer's
// tub, whichever side of the bale the loader starts from.

#include <glm/gtc/quaternion.hpp>

#include "../game/GameSceneFixture.h"
#include "CaseNames.h"
#include "autopilot/LevelPlayer.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

// `name` ends up as the suffix of the generated test name, so each entry needs its own, made of
// letters and digits alone.
struct LoaderStart {
    const char* name;
    Vector3 offset;    // from the bale
    float headingDeg;  // 0 faces +z, 90 faces +x
};

class LoaderApproachTest : public GameSceneTest, public ::testing::WithParamInterface<LoaderStart> {};

TEST_P(LoaderApproachTest, LiftsTheBaleAndDropsItIntoTheMixer) {
    Time::SetTimeScale(1);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    // The regime and the level are static state, set between the two loads so that the game scene
    // starts with them in place.
    PlayerData::SetGameRegime(GameRegime::Missions);
    PlayerData::missionLevel = 26;  // hay for the mixer
    ASSERT_TRUE(engine.LoadSceneNow("game"));
    gm = GameManager::instance;
    engine.Step(1.0 / 60);  // the level's start place taken
    const SceneObject* bale = FindObject("LooseBale0");
    ASSERT_NE(bale, nullptr);
    Transform* loader = gm->playerTransform();
    ASSERT_NE(loader, nullptr);
    // Only x and z of the offset are used. The loader keeps its own height, so a bale lying higher
    // or lower doesn't lift or sink it.
    const Vector3 at = bale->transform()->position() + GetParam().offset;
    loader->SetPositionAndRotation({at.x, loader->position().y, at.z},
                                   glm::angleAxis(glm::radians(GetParam().headingDeg), Vector3(0, 1, 0)));
    engine.StepSeconds(1);  // settled where it was put

    autopilot::LevelPlayer player(engine.Service<InputSystem>());
    int frames = 0;
    // The cap is 7200 frames, two minutes at 60 a second. Any outcome other than Running also ends
    // the loop, so a lost level fails at once without waiting out the cap.
    for (; frames < 60 * 120 && gm->levelOutcome() == GameManager::LevelOutcome::Running; ++frames) {
        // The player acts before the step, so its input is there for the frame about to run. It is
        // given game time, the time scale over 60, while the engine steps by plain 1/60.
        player.BeforeFrame(float(engine.clock().timeScale / 60.0));
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won)
        << "after " << frames / 60 << " s: " << player.doing() << ", loader at " << loader->position().x
        << ", " << loader->position().z;
}

// Offsets and headings combine to face the bale or not: at x +14 a heading of -90 looks along -x,
// straight at it, and 90 looks away.
INSTANTIATE_TEST_SUITE_P(Sides, LoaderApproachTest,
                         ::testing::Values(LoaderStart{"EastFacingNorth", {14, 0, 0}, 0},
                                           LoaderStart{"EastFacingTheBale", {14, 0, 0}, -90},
                                           LoaderStart{"EastFacingAway", {14, 0, 0}, 90},
                                           LoaderStart{"SouthFacingTheBale", {0, 0, -14}, 0},
                                           LoaderStart{"SouthFacingAway", {0, 0, -14}, 180},
                                           LoaderStart{"NorthEast", {10, 0, 12}, 180},
                                           LoaderStart{"NorthFacingTheBale", {0, 0, 14}, 180},
                                           LoaderStart{"WestFacingNorth", {-14, 0, -4}, 0}),
                         [](const auto& start) { return std::string(start.param.name); });

}  // namespace
}  // namespace farm::test
