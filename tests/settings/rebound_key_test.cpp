// A rebound key in the bundled game scene: the HUD button's shortcut follows the player's key, and
// its corner shows it.

#include "../game/GameSceneFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

namespace farm::test {
namespace {

TEST_F(GameSceneTest, AReboundShortcutTakesTheNewKeyAndShowsIt) {
    StartGame(GameRegime::Free);
    InputSystem& input = engine.Service<InputSystem>();
    std::string refusal;
    ASSERT_TRUE(input.bindings.Bind("next_vehicle", "u", refusal)) << refusal;
    engine.StepSeconds(1);
    const auto tap = [&](const char* key) {
        input.PressKey(key);
        engine.Step(1.0 / 60);
        input.ReleaseKey(key);
        engine.StepSeconds(0.5);
    };
    CarView* first = gm->playerCar();
    tap("n");
    EXPECT_EQ(gm->playerCar(), first) << "the old key does nothing more";
    tap("u");
    EXPECT_NE(gm->playerCar(), first);
    Transform* badge = FindObject("GameCanvas")->transform()->Find("CommonGUI/NextCarButton/Key/Label");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->sceneObject()->GetComponent<Text>()->text, "U");
}

}  // namespace
}  // namespace farm::test
