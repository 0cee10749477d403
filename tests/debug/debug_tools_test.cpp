// The teleport menu in the game scene (debug builds only) and the screenshot key's numbering.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "debug/Cheats.h"
#include "debug/TakeScreenshot.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace farm::test {
namespace {

// Checks the teleport menu inside the running game and the screenshot numbering in a bare sandbox
// folder. The menu tests set the debug flag before the game starts, then reach the menu's objects
// by their scene paths and press its buttons. The screenshot tests need no scene: they place files
// in the folder and see which number is picked next.
class CheatsTest : public GameSceneTest {
protected:
    // Changes one key in a copy of the configuration and puts it back before the game starts, so
    // the other settings are kept and the menu sees the flag from its first frame.
    void Start(bool debugBuild) {
        Json config = Application::config();
        config["debugBuild"] = debugBuild;
        Application::SetConfig(config);
        StartGame(GameRegime::Free);
    }
    static SceneObject* Container() { return FindObject("CheatsCanvas/Cheats/CheatsMenu/Buttons"); }
};

TEST_F(CheatsTest, AReleaseBuildHasNoMenuAndBuildsNoButtons) {
    Start(false);
    // Inactive objects are included in the search, as the menu is expected to be switched off
    // here.
    const auto cheats = FindObjectsOfType<Cheats>(true);
    ASSERT_EQ(cheats.size(), 1u);
    EXPECT_FALSE(cheats[0]->sceneObject()->activeSelf());
    engine.StepSeconds(1);
    EXPECT_EQ(cheats[0]->buttonContainer->childCount(), 0);
}

TEST_F(CheatsTest, AButtonTakesTheVehicleWhereItsMarkerWasWhenTheMenuWasBuilt) {
    Start(true);
    SceneObject* open = FindObject("CheatsCanvas/Cheats/CheatsButton");
    ASSERT_NE(open, nullptr);
    open->GetComponent<Button>()->Press();
    ASSERT_NE(Container(), nullptr) << "the menu opens";
    Transform* dairy = Container()->transform()->Find("Dairy");
    ASSERT_NE(dairy, nullptr);
    EXPECT_EQ(dairy->sceneObject()->GetComponent<Image>()->color.a, 1);
    EXPECT_EQ(dairy->Find("DairyText")->sceneObject()->GetComponent<Text>()->text, "Dairy");
    EXPECT_EQ(Container()->transform()->childCount(), 9);

    Transform* marker = FindObject("TeleportMarks/Dairy")->transform();
    const Vector3 destination = marker->position();
    // A button that read the marker when pressed would miss by 50 on both axes, far outside the
    // 0.5 allowed below.
    marker->SetPosition(destination + Vector3(50, 0, 50));  // moved after the button was built
    dairy->sceneObject()->GetComponent<Button>()->Press();
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    const Vector3 at = gm->playerTransform()->position();
    EXPECT_NEAR(at.x, destination.x, 0.5);
    EXPECT_NEAR(at.z, destination.z, 0.5);
    // The vehicle comes to be lower than the marker, so height is only bounded while x and z are
    // compared closely.
    EXPECT_LT(at.y, destination.y);
}

class ScreenshotTest : public ::testing::Test {
protected:
    void Touch(const std::string& name) { std::ofstream(sandbox.dataDir() / name) << "png"; }
    TestSandbox sandbox;
    TakeScreenshot shots;
};

// The gap is filled first: with 1, 2 and 4 taken the answer is 3, and once 3 exists the search
// steps over 4 to 5. `screenshotCount` is left at the number last chosen.
TEST_F(ScreenshotTest, EachPressTakesTheNextFreeNumber) {
    Touch("screenshot1.png");
    Touch("screenshot2.png");
    Touch("screenshot4.png");
    EXPECT_EQ(shots.NextFreePath(sandbox.dataDir()).filename(), "screenshot3.png");
    Touch("screenshot3.png");
    EXPECT_EQ(shots.NextFreePath(sandbox.dataDir()).filename(), "screenshot5.png");
    EXPECT_EQ(shots.screenshotCount, 5);
}

TEST_F(ScreenshotTest, AFolderThatTakesNoFilesIsSaidSo) {
    LogCapture log;
    // This subfolder is never created, so writing there fails.
    shots.folder = (sandbox.dataDir() / "missing").string();
    EXPECT_FALSE(shots.Capture());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Screenshot not taken: the folder '" + shots.folder + "' is not writable"));
    shots.folder = sandbox.dataDir().string();
    EXPECT_TRUE(shots.Capture());  // headless: the engine says there is no window to capture
    // The folder holds no screenshots yet, so the number is 1 in spite of the failed attempt
    // before.
    EXPECT_EQ(shots.screenshotCount, 1);
}

}  // namespace
}  // namespace farm::test
