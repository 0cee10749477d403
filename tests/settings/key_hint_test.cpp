// The HUD's help lines name the keys as the player bound them, and follow a rebinding at once.

#include "../game/GameSceneFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Text.h"
#include "settings/KeyHint.h"

namespace farm::test {
namespace {

// The order of the names inside the braces is the order of the keys in the text: accelerate,
// steer_left, reverse, steer_right gives W, A, S, D. "Arrows / " is plain text and stays whatever
// is bound.
constexpr const char* kDrive = "Arrows / {accelerate steer_left reverse steer_right} drive, {brake} brakes";

TEST(KeyHint, WritesEachPairOfBracesAsTheKeysOfItsActions) {
    struct Case {
        const char* action;  // rebound before writing; nullptr: the defaults
        const char* key;     // nullptr: left without a key
        const char* written;
    };
    // One-letter keys are run together, as in "IASD". Once a key has a longer name the whole group
    // is parted by slashes, so "tab" for steer_left gives "W/Tab/S/D". An action without a key is
    // written as "-".
    const Case cases[] = {
        {nullptr, nullptr, "Arrows / WASD drive, Space brakes"},
        {"accelerate", "i", "Arrows / IASD drive, Space brakes"},
        {"steer_left", "tab", "Arrows / W/Tab/S/D drive, Space brakes"},
        {"brake", "v", "Arrows / WASD drive, V brakes"},
        {"brake", nullptr, "Arrows / WASD drive, - brakes"},
    };
    for (const Case& c : cases) {
        // Fresh bindings for every row, so that one row's rebinding does not show in the next.
        KeyBindings bindings;
        std::string refusal;
        if (c.action && c.key) {
            ASSERT_TRUE(bindings.Bind(c.action, c.key, refusal)) << refusal;
        }
        if (c.action && !c.key) bindings.Unbind(c.action);
        EXPECT_EQ(KeyHint::Written(kDrive, bindings), c.written);
    }
    EXPECT_EQ(KeyHint::Written("no keys here", KeyBindings()), "no keys here");
}

class KeyHintSceneTest : public GameSceneTest {
protected:
    // Looks the hint up anew at each call. A missing object gives an empty text, so the caller's
    // check fails with a message instead of following a null pointer.
    std::string DriveHint() const {
        SceneObject* hint = FindObject("/DashboardCanvas/DriveHint");
        return hint ? hint->GetComponent<Text>()->text : "";
    }
};

TEST_F(KeyHintSceneTest, TheDrivingHintFollowsTheKeysReboundOnTheSettingsPage) {
    StartGame(GameRegime::Free);
    engine.StepFrames(2);
    EXPECT_NE(DriveHint().find("WASD drive, Space brakes"), std::string::npos) << DriveHint();
    InputSystem& input = engine.Service<InputSystem>();
    std::string refusal;
    // Changes the bindings held by the input system directly. The single frame stepped afterwards
    // is all the time the hint gets to rewrite its text.
    ASSERT_TRUE(input.bindings.Bind("accelerate", "i", refusal)) << refusal;
    ASSERT_TRUE(input.bindings.Bind("brake", "v", refusal)) << refusal;
    engine.StepFrames(1);
    EXPECT_NE(DriveHint().find("IASD drive, V brakes"), std::string::npos) << DriveHint();
    input.bindings.ResetAll();
    engine.StepFrames(1);
    EXPECT_NE(DriveHint().find("WASD drive, Space brakes"), std::string::npos) << DriveHint();
}

TEST_F(KeyHintSceneTest, AFormatThatNamesNoActionIsRefusedSayingWhy) {
    StartGame(GameRegime::Free);
    SceneObject* hint = FindObject("/DashboardCanvas/DriveHint");
    ASSERT_TRUE(hint);
    KeyHint* keyHint = hint->GetComponent<KeyHint>();
    ASSERT_TRUE(keyHint);
    struct Case {
        const char* format;
        const char* reason;  // a part of the reason given
    };
    // The rows cover a brace left unclosed, one closed without being opened, nested braces, an
    // empty pair, and an unknown name beside a good one; the last shows that one valid action does
    // not excuse the other, and that the reason quotes the wrong name.
    const Case cases[] = {
        {"{brake brakes", "left open"},
        {"brake} brakes", "in pairs"},
        {"{{brake}} brakes", "in pairs"},
        {"{} brakes", "names no action"},
        {"{brake fly} brakes", "'fly' is no action"},
    };
    for (const Case& c : cases) {
        keyHint->format = c.format;
        // Declared inside the loop, so a reason left by an earlier row cannot satisfy this one.
        std::string field, reason;
        EXPECT_FALSE(keyHint->CheckSceneData(field, reason)) << c.format;
        EXPECT_EQ(field, "format") << c.format;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.format << ": " << reason;
    }
    // The same component must accept a good format after five refusals, so a refusal may leave
    // nothing behind.
    keyHint->format = kDrive;
    std::string field, reason;
    EXPECT_TRUE(keyHint->CheckSceneData(field, reason)) << reason;
}

}  // namespace
}  // namespace farm::test
