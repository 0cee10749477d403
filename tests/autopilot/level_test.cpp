// The autopilot playing the game's mission levels: it wins them through the input alone, and
// plays a level the same way every time.

#include "../game/GameSceneFixture.h"
#include "autopilot/LevelPlayer.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

class LevelTest : public GameSceneTest {
protected:
    /// Starts level `n` as the menu does, then plays it with the autopilot until it ends or
    /// `seconds` of game time pass; returns the frames played.
    int PlayLevel(int n, double seconds) {
        Time::SetTimeScale(1);  // as the win window's way back to the menu does
        EXPECT_TRUE(engine.LoadSceneNow("menu"));
        PlayerData::SetGameRegime(GameRegime::Missions);
        PlayerData::missionLevel = n;
        EXPECT_TRUE(engine.LoadSceneNow("game"));
        gm = GameManager::instance;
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

TEST_F(LevelTest, ALevelPlaysTheSameFramesEveryTime) {
    const int first = PlayLevel(2, 120);
    ASSERT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    const int second = PlayLevel(2, 120);
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace farm::test
