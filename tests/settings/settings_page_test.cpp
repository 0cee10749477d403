// The settings page in the bundled menu scene, worked as a player works it: clicks on its buttons
// and keys fed to the input.

#include "../menu/MenuSceneFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DisplaySettings.h"
#include "settings/Settings.h"
#include "settings/SettingsPage.h"

namespace farm::test {
namespace {

constexpr const char* kPage = "/MenuCanvas/SettingsPage";

// SetUp reaches the page through the main page's Settings button, so a test body starts with it
// open. A failed ASSERT in SetUp keeps the body from running, so the tests need not check again
// that the page is there.
class SettingsPageTest : public MenuSceneTest {
protected:
    void SetUp() override {
        OpenMenu();
        Click("/MenuCanvas/MainPage/Settings");
        page = Get<SettingsPage>(kPage);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Shown(kPage));
    }
    // The press lasts one step of 1/60 second and the release gets a step of its own, so the two
    // fall in different frames and the page has handled the key when Tap returns.
    void Tap(const char* key) {
        input().PressKey(key);
        engine.Step(1.0 / 60);
        input().ReleaseKey(key);
        engine.Step(1.0 / 60);
    }
    InputSystem& input() { return engine.Service<InputSystem>(); }
    // Reads the label drawn on the button, not the binding. The two are checked apart: the binding
    // holds "l" where the label shows "L".
    std::string KeyShown(const std::string& action) {
        return TextAt(std::string(kPage) + "/Keys/" + action + "/Key/Label");
    }
    std::string Status() { return TextAt(std::string(kPage) + "/Status"); }

    SettingsPage* page = nullptr;
};

TEST_F(SettingsPageTest, AKeyAnotherActionHasIsRefusedByNameAndAFreeOneIsKept) {
    EXPECT_EQ(KeyShown("lights"), "L");
    // The click makes the row wait for a key, and the next tap is taken as the answer. A refused
    // key ends the wait too: the label goes from the prompt back to "L".
    Click(std::string(kPage) + "/Keys/lights/Key");
    EXPECT_EQ(KeyShown("lights"), "Press a key");
    Tap("n");
    EXPECT_EQ(Status(), "N is already the key of Next vehicle");
    EXPECT_EQ(input().bindings.KeyOf("lights"), "l");
    EXPECT_EQ(input().bindings.KeyOf("next_vehicle"), "n");
    EXPECT_EQ(KeyShown("lights"), "L");

    Click(std::string(kPage) + "/Keys/lights/Key");
    Tap("escape");  // keeps the old key, and leaves the page open
    EXPECT_EQ(input().bindings.KeyOf("lights"), "l");
    EXPECT_TRUE(Shown(kPage));

    Click(std::string(kPage) + "/Keys/lights/Key");
    Tap("u");
    EXPECT_EQ(input().bindings.KeyOf("lights"), "u");
    EXPECT_EQ(KeyShown("lights"), "U");
    EXPECT_EQ(Preferences::GetString("Keys.lights"), "u");

    Click(std::string(kPage) + "/ResetKeys");
    // The reset removes the stored entry instead of storing "l", so a later read takes the
    // default.
    EXPECT_EQ(input().bindings.KeyOf("lights"), "l");
    EXPECT_FALSE(Preferences::HasKey("Keys.lights"));
    // Escape, no key awaited, is the page's Back.
    Tap("escape");
    EXPECT_FALSE(Shown(kPage));
    EXPECT_TRUE(Shown("/MenuCanvas/MainPage"));
}

TEST_F(SettingsPageTest, ReservedKeysAreRefusedWithWhatTheyDo) {
    Click(std::string(kPage) + "/Keys/brake/Key");
    Tap("f11");
    EXPECT_EQ(Status(), "F11 can't be bound: F11 toggles full screen");
    EXPECT_EQ(input().bindings.KeyOf("brake"), "space");
}

TEST_F(SettingsPageTest, AChangeIsShownKeptAndAppliedAtOnce) {
    const std::string rows = std::string(kPage) + "/Rows/";
    EXPECT_EQ(TextAt(rows + "Shadows/Value"), "High");
    // High is the last choice, so Next wraps round to Off.
    Click(rows + "Shadows/Next");
    EXPECT_EQ(TextAt(rows + "Shadows/Value"), "Off");
    EXPECT_EQ(engine.Service<DisplaySettings>().wanted().shadows, ShadowQuality::Off);
    Click(rows + "MasterVolume/Previous");
    Click(rows + "MasterVolume/Previous");
    EXPECT_EQ(TextAt(rows + "MasterVolume/Value"), "80 %");
    EXPECT_FLOAT_EQ(engine.Service<AudioMixer>().masterVolume, 0.8f);
    Click(rows + "WindowSize/Next");
    EXPECT_EQ(TextAt(rows + "WindowSize/Value"), "1600 x 900");
    Click(rows + "InvertLook/Next");
    EXPECT_TRUE(input().invertLook);
    EXPECT_EQ(TextAt(rows + "Steering/Value"), "Buttons");
    Click(rows + "Steering/Next");
    EXPECT_EQ(TextAt(rows + "Steering/Value"), "Steering wheel");
    // Choice 1 is the steering wheel. The click must reach this shared value as well as the page's
    // label.
    EXPECT_EQ(PlayerData::steeringType, 1) << "the touch controls follow the player's record";

    // Reload drops what is held in memory, so the checks below see what Save wrote.
    Preferences::Save();
    Preferences::Reload();
    const Settings kept = ReadSettings();
    EXPECT_EQ(kept.display.shadows, ShadowQuality::Off);
    EXPECT_FLOAT_EQ(kept.masterVolume, 0.8f);
    EXPECT_EQ(kept.display.width, 1600);
    EXPECT_TRUE(kept.invertLook);
}

}  // namespace
}  // namespace farm::test
