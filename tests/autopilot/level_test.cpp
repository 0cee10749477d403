// The autopilot playing the game's mission levels: it wins them through the input alone, and
// plays a level the same way every time.

#include <nlohmann/json.hpp>

#include <functional>

#include "../game/GameSceneFixture.h"
#include "autopilot/LevelPlayer.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

class LevelTest : public GameSceneTest {
protected:
    /// Starts level `n` as the menu does, then plays it with the autopilot until it ends or
    /// `seconds` of game time pass; returns the frames played.
    int PlayLevel(int n, double seconds, const std::function<void()>& atStart = {}) {
        Time::SetTimeScale(1);  // as the win window's way back to the menu does
        EXPECT_TRUE(engine.LoadSceneNow("menu"));
        PlayerData::SetGameRegime(GameRegime::Missions);
        PlayerData::missionLevel = n;
        EXPECT_TRUE(engine.LoadSceneNow("game"));
        gm = GameManager::instance;
        if (atStart) atStart();
        autopilot::LevelPlayer player(engine.Service<InputSystem>());
        const int limit = int(seconds * 60);
        int frames = 0;
        for (; frames < limit && gm->levelOutcome() == GameManager::LevelOutcome::Running; ++frames) {
            player.BeforeFrame(float(engine.clock().timeScale / 60.0));
            engine.Step(1.0 / 60);
        }
        return frames;
    }
};

TEST_F(LevelTest, TheFirstLevelIsWonThroughTheInputAndNotWithoutIt) {
    PlayLevel(1, 120);
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);

    // The same player with its hands cut off: the input takes nothing it feeds.
    engine.Service<InputSystem>().SetFeedEnabled(false);
    PlayLevel(1, 120);
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Running);
    engine.Service<InputSystem>().SetFeedEnabled(true);
}

TEST_F(LevelTest, BoxedInAtTheStartItCallsTheRescueAndStillWins) {
    PlayLevel(1, 240, [&] {
        // Walls round the start place (0, -5), too close to turn in.
        const char* walls = R"({"objects": [
          {"name": "WallN", "position": [0, 1.5, -1], "components": [{"type": "BoxCollider", "size": [12, 3, 1]}]},
          {"name": "WallS", "position": [0, 1.5, -9.5], "components": [{"type": "BoxCollider", "size": [12, 3, 1]}]},
          {"name": "WallW", "position": [-3.5, 1.5, -5], "components": [{"type": "BoxCollider", "size": [1, 3, 12]}]},
          {"name": "WallE", "position": [3.5, 1.5, -5], "components": [{"type": "BoxCollider", "size": [1, 3, 12]}]}]})";
        auto loaded = LoadSceneJson(Json::parse(walls), "walls.json", engine.templates());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    });
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "autopilot: calling the rescue"));
}

TEST_F(LevelTest, ALevelPlaysTheSameFramesEveryTime) {
    const int first = PlayLevel(2, 120);
    ASSERT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    const int second = PlayLevel(2, 120);
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace farm::test
