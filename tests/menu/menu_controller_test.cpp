/*
 * Drives the menu scene as a player would, by clicks, keys and touches, and checks which pages
 * show, what is stored and which scene runs. OpenMenu stands for a visit to the menu, and calling
 * it again within a test shows what carries over from one visit to the next. Player data and
 * preferences are shared state outside the scene, so tests set them to stage a situation and read
 * them back afterwards. Objects are found by their path in the canvas, so renaming one in the
 * scene breaks the tests that use it.
 */
#include <filesystem>

#include "CaseNames.h"
#include "MenuSceneFixture.h"
#include "fog/ExploredMap.h"
#include "menu/MenuKeyboard.h"
#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace farm::test {
namespace {

// Start of the path of a level button; the level number, counted from 1, is appended, and the lock
// and the number text are children of that path.
const std::string kLevels = "/MenuCanvas/LevelsPage/Grid/Level";

// One row of the level page test: the progress and setting that go in, and the buttons expected to
// be open and marked.
struct Unlock {
    int highestLevel;
    bool openAll;
    int clickable;  // buttons 1..clickable open, the rest locked
    int opened;     // the button showing the opened sprite
};

class OpenLevelsTest : public MenuSceneTest, public ::testing::WithParamInterface<Unlock> {};

// Checks all 30 buttons in each case, so that a button wrongly opened or marked far from the
// boundary is caught as well. For {3, true, 11, 3}, buttons 1 to 11 are clickable without a lock,
// 12 to 30 are locked, and only button 3 has the opened sprite.
TEST_P(OpenLevelsTest, OpensTheButtonsUpToTheHighestLevelAndMarksIt) {
    const Unlock c = GetParam();
    OpenMenu();
    PlayerData::highestLevel = c.highestLevel;
    menu->SetOpenAllLevels(c.openAll);
    menu->OpenLevels();
    for (int n = 1; n <= 30; ++n) {
        const std::string path = kLevels + std::to_string(n);
        const bool open = n <= c.clickable;
        EXPECT_EQ(Get<Button>(path)->interactable(), open) << path;
        EXPECT_EQ(Get<Image>(path + "/Lock")->enabled(), !open) << path;
        EXPECT_EQ(Get<Text>(path + "/Number")->enabled(), open) << path;
        // Compares two truths, so the test fails both when the right button lacks the sprite and
        // when another button has it.
        EXPECT_EQ(Get<Image>(path)->sprite == menu->lvl_opened, n == c.opened) << path;
    }
    // Opening the page raises a highest level of 0 to 1 in the player data itself; other values
    // must be left as they were.
    EXPECT_EQ(PlayerData::highestLevel, std::max(c.highestLevel, 1));
}

// Opening all levels unlocks 11 buttons, not 30, and does not move the mark, which stays on the
// player's own highest level. The rows with 0 show that a player without progress is treated as
// being on level 1.
INSTANTIATE_TEST_SUITE_P(MenuController, OpenLevelsTest,
                         ::testing::Values(Unlock{0, false, 1, 1}, Unlock{1, false, 1, 1},
                                           Unlock{11, false, 11, 11}, Unlock{30, false, 30, 30},
                                           Unlock{3, true, 11, 3}, Unlock{0, true, 11, 1}),
                         [](const auto& param) {
                             // Test names must be unique within the suite: levels 0 with and
                             // without the setting differ only by the OpenAll ending.
                             return "Highest" + std::to_string(param.param.highestLevel) +
                                    (param.param.openAll ? "OpenAll" : "");
                         });

// The choice has to reach both the running player data and the stored preferences. The second
// OpenMenu then shows that Play goes straight to the mode page once a choice has been made.
TEST_F(MenuSceneTest, ASteeringChoiceOnlyOnTheFirstVisit) {
    OpenMenu();  // a new player
    Click("/MenuCanvas/MainPage/Play");
    EXPECT_TRUE(Shown("/MenuCanvas/SteeringPage"));
    EXPECT_FALSE(Shown("/MenuCanvas/ModePage"));
    Click("/MenuCanvas/SteeringPage/SteerTilt");
    EXPECT_EQ(PlayerData::steeringType, 2);
    EXPECT_EQ(Preferences::GetInt("SteeringType"), 2);
    EXPECT_TRUE(Shown("/MenuCanvas/ModePage"));

    OpenMenu();  // the next visit
    Click("/MenuCanvas/MainPage/Play");
    EXPECT_FALSE(Shown("/MenuCanvas/SteeringPage"));
    EXPECT_TRUE(Shown("/MenuCanvas/ModePage"));
}

// The flag works for one visit only. The second OpenMenu lands on the upgrades because of it, and
// the third, with nothing set in between, must land on the main page again.
TEST_F(MenuSceneTest, BackFromTheGamesUpgradeButtonTheMenuOpensOnTheUpgradesOnce) {
    OpenMenu();
    PlayerData::instance->goToUpgradeMenuFlag = true;
    OpenMenu();
    EXPECT_TRUE(Shown("/MenuCanvas/UpgradePage"));
    EXPECT_FALSE(Shown("/MenuCanvas/MainPage"));
    engine.Step(1.0 / 60);
    // Going back from the upgrades leads to the mode page, and from there to the main page, so
    // Play is tried after a route that never began on the main page.
    Click("/MenuCanvas/UpgradePage/Back");
    Click("/MenuCanvas/ModePage/Back");
    // The play button still leads somewhere, and the steering is not offered on this visit.
    Click("/MenuCanvas/MainPage/Play");
    EXPECT_TRUE(Shown("/MenuCanvas/ModePage"));
    EXPECT_FALSE(Shown("/MenuCanvas/SteeringPage"));
    OpenMenu();
    EXPECT_TRUE(Shown("/MenuCanvas/MainPage"));
    EXPECT_FALSE(Shown("/MenuCanvas/UpgradePage"));
}

// The window offers either StartFarm or the pair LoadGame and NewGame, depending on whether a save
// exists. It is opened twice in one visit, with the preference changed in between, so the choice
// must be made each time it opens and not once when the menu loads.
TEST_F(MenuSceneTest, ContinueIsOfferedOnlyWithASavedFreeGame) {
    const std::string window = "/MenuCanvas/ModePage/NewGameOrLoad";
    OpenMenu();
    Click("/MenuCanvas/MainPage/Play");
    Click("/MenuCanvas/SteeringPage/SteerButtons");
    Click("/MenuCanvas/ModePage/Free");
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(Shown(window + "/StartFarm"));  // no farm yet: nothing to start over
    EXPECT_FALSE(Shown(window + "/LoadGame"));
    EXPECT_FALSE(Shown(window + "/NewGame"));
    Click(window + "/Back");
    Preferences::SetInt("saveExist", 1);
    Click("/MenuCanvas/ModePage/Free");
    EXPECT_TRUE(Shown(window + "/LoadGame"));
    EXPECT_FALSE(Shown(window + "/StartFarm"));
    // A new game over the farm asks first, and keeps the farm when the player backs out.
    PlayerData::SetGold(5000);
    Click(window + "/NewGame");
    EXPECT_TRUE(Shown(window + "/ConfirmNewGame"));
    EXPECT_NE(TextAt(window + "/ConfirmNewGame/Lost").find("gold goes back to 400"), std::string::npos);
    Click(window + "/ConfirmNewGame/Back");
    EXPECT_FALSE(Shown(window + "/ConfirmNewGame"));
    EXPECT_EQ(PlayerData::Gold(), 5000);
    // Backing out must leave the player in the menu as well as keep the gold.
    EXPECT_EQ(engine.activeScene().name(), "menu");
}

// Starting over leaves the old farm's explored map behind (kept aside, as the old save is): the new
// farm's map starts fogged.
TEST_F(MenuSceneTest, ANewFarmStartsWithItsMapFogged) {
    // A file is put where the explored map is stored, with plain text for content, since the test
    // only follows where the file goes. After starting over, that path must be empty and exactly
    // one file with the old-farm name must be in the data folder.
    const std::string window = "/MenuCanvas/ModePage/NewGameOrLoad";
    ASSERT_TRUE(files::WriteAtomically(ExploredMap::FilePath(), "the old farm's map"));
    OpenMenu();
    Preferences::SetInt("saveExist", 1);
    Click("/MenuCanvas/MainPage/Play");
    Click("/MenuCanvas/SteeringPage/SteerButtons");
    Click("/MenuCanvas/ModePage/Free");
    Click(window + "/NewGame");
    Click(window + "/ConfirmNewGame/StartOver");
    EXPECT_FALSE(files::Exists(ExploredMap::FilePath()));
    // Each matching name adds one, as true counts as 1. Only the start of the name is compared, so
    // whatever follows it may vary.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Application::persistentDataPath()))
        kept += entry.path().filename().string().starts_with("fogMap.dat.old-farm");
    EXPECT_EQ(kept, 1);
}

// The first free ride starts the farm with what the missions earned.
TEST_F(MenuSceneTest, TheFirstFreeRideKeepsTheMissionsGold) {
    // Gold and level are set to values unlike those of a new game and saved before the farm is
    // started. They must survive both the start of the farm and the change of scene.
    OpenMenu();
    PlayerData::SetGold(1225);
    PlayerData::highestLevel = 6;
    PlayerData::instance->SaveProgress();
    Click("/MenuCanvas/MainPage/Play");
    Click("/MenuCanvas/SteeringPage/SteerButtons");
    Click("/MenuCanvas/ModePage/Free");
    Click("/MenuCanvas/ModePage/NewGameOrLoad/StartFarm");
    // The scene changes some frames after the click, so this waits for it, but for ten frames at
    // most, so that a failed start ends in the assertion below and not in an endless loop.
    for (int frame = 0; frame < 10 && engine.activeScene().name() != "game"; ++frame) engine.Step(1.0 / 60);
    ASSERT_EQ(engine.activeScene().name(), "game");
    // One more frame runs in the game scene before the values are read, so that a reset in its
    // first frame would be noticed.
    engine.Step(1.0 / 60);
    EXPECT_EQ(PlayerData::GetGameRegime(), GameRegime::Free);
    EXPECT_EQ(PlayerData::Gold(), 1225);
    EXPECT_EQ(PlayerData::highestLevel, 6);
}

// The changed values are saved before ClearData is called, so the defaults must win over saved
// data and not just over the values in memory.
TEST_F(MenuSceneTest, ClearDataGivesTheNewGameDefaults) {
    OpenMenu();
    PlayerData::SetGold(5000);
    PlayerData::highestLevel = PlayerData::playerLevel = 7;
    PlayerData::instance->playerCars[1].engineUpgrade = 5;
    PlayerData::instance->SaveData();
    menu->ClearData();
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_EQ(PlayerData::highestLevel, 1);
    EXPECT_EQ(PlayerData::playerLevel, 1);
    EXPECT_EQ(PlayerData::instance->playerCars[1].engineUpgrade, 1);
}

// A name that matches no type leaves the last valid choice in place and logs an error. The message
// is compared word for word, so a change to its wording needs a change here.
TEST_F(MenuSceneTest, TheVehicleTypeIsSetByItsName) {
    OpenMenu();
    menu->SetCarType("Harvester");
    EXPECT_EQ(menu->carType, CarType::Harvester);
    menu->SetCarType("Tractor");
    EXPECT_EQ(menu->carType, CarType::Harvester);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "MenuController.SetCarType: no vehicle type is named \"Tractor\""));
}

// With a highest level of 3, button 4 is the first locked one and button 3 the last open one, so
// both sides of the boundary are tried.
TEST_F(MenuSceneTest, ALevelButtonStartsThatMissionBehindTheLoadingScreen) {
    OpenMenu();
    PlayerData::highestLevel = 3;
    Click("/MenuCanvas/MainPage/Play");
    Click("/MenuCanvas/SteeringPage/SteerButtons");
    Click("/MenuCanvas/ModePage/Missions");
    EXPECT_TRUE(Shown("/MenuCanvas/LevelsPage"));
    Click(kLevels + "4");  // locked: nothing happens
    EXPECT_EQ(engine.activeScene().name(), "menu");
    EXPECT_FALSE(Shown("/MenuCanvas/LoadingScreen"));
    // The loading screen, the mode and the mission number are checked before another frame is
    // stepped, so the press itself must set them; the game scene may take up to three frames to
    // follow.
    Get<Button>(kLevels + "3")->Press();
    EXPECT_TRUE(Shown("/MenuCanvas/LoadingScreen"));
    EXPECT_EQ(PlayerData::GetGameRegime(), GameRegime::Missions);
    EXPECT_EQ(PlayerData::missionLevel, 3);
    engine.StepFrames(3);
    EXPECT_EQ(engine.activeScene().name(), "game");
}

// Adds key presses and a look at the highlighted button to the menu scene tests.
class MenuKeyboardTest : public MenuSceneTest {
protected:
    // The key is held for one frame and released for the next. Without the released frame, two
    // calls with the same key in a row could not be told apart from one long press.
    void Key(const char* name) {
        InputSystem& input = engine.Service<InputSystem>();
        input.PressKey(name);
        engine.Step(1.0 / 60);
        input.ReleaseKey(name);
        engine.Step(1.0 / 60);
    }
    // Gives the name of the selected button, or an empty string when none is selected, so that a
    // comparison fails with a readable message and not a crash.
    std::string Highlighted() const {
        Button* b = Get<MenuKeyboard>("/Menu")->selected();
        return b ? b->sceneObject()->name() : "";
    }
};

// Walks one route through the menus without the mouse: arrows move the highlight, return and enter
// both press the button, and Escape goes back one step at a time. The steps build on one another,
// so a failure early on usually brings down the later checks as well.
TEST_F(MenuKeyboardTest, ArrowsEnterAndEscapeWalkTheMenus) {
    OpenMenu();
    EXPECT_FALSE(Shown("/MenuCanvas/SelectionHighlight"));  // nothing shown until a key is used
    Key("down");
    EXPECT_EQ(Highlighted(), "Play");
    EXPECT_TRUE(Shown("/MenuCanvas/SelectionHighlight"));
    Key("return");
    EXPECT_TRUE(Shown("/MenuCanvas/SteeringPage"));
    Key("right");  // the first arrow on a page takes its top-left button
    EXPECT_EQ(Highlighted(), "SteerButtons");
    Key("right");
    EXPECT_EQ(Highlighted(), "SteerSteeringwheel");
    // The first press moves from SteerSteeringwheel back to SteerButtons; the second finds nothing
    // there and must neither wrap round nor clear the selection.
    Key("left");
    Key("left");  // nothing further left: it stays
    EXPECT_EQ(Highlighted(), "SteerButtons");
    Key("enter");
    EXPECT_EQ(PlayerData::steeringType, 3);
    EXPECT_TRUE(Shown("/MenuCanvas/ModePage"));
    // A window over the page: the arrows stay in it, Escape closes it first.
    Get<Button>("/MenuCanvas/ModePage/Free")->Press();
    engine.Step(1.0 / 60);
    // No save exists, so StartFarm and Back are the buttons to expect in the window. The run of
    // arrows pushes past both ends and to both sides, and the highlight is checked after each key,
    // because a slip to the page behind could be undone by the next one.
    for (const char* key : {"down", "down", "up", "left", "right", "down", "down"}) {
        Key(key);
        EXPECT_TRUE(Highlighted() == "StartFarm" || Highlighted() == "Back") << key << ": " << Highlighted();
    }
    // The first Escape closes only the window and leaves the page beneath it open; the second
    // leaves that page.
    Key("escape");
    EXPECT_FALSE(Shown("/MenuCanvas/ModePage/NewGameOrLoad"));
    EXPECT_TRUE(Shown("/MenuCanvas/ModePage"));
    Key("escape");
    EXPECT_TRUE(Shown("/MenuCanvas/MainPage"));
    EXPECT_FALSE(Shown("/MenuCanvas/ModePage"));
}

// Touches are given at positions on the screen, so this also covers finding the button under the
// finger, which a direct Press would bypass.
TEST_F(MenuSceneTest, AFingerOnAButtonPressesItAsTheMouseDoes) {
    OpenMenu();
    EventSystem::current();
    InputSystem& input = engine.Service<InputSystem>();
    const UiRect play = Get<RectTransform>("/MenuCanvas/MainPage/Play")->screenRect();
    input.BeginTouch(0, play.center());
    // A frame between touching and lifting lets the touch be seen as held before it ends.
    engine.Step(1.0 / 60);
    input.EndTouch(0, play.center());
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Shown("/MenuCanvas/SteeringPage"));
    // A finger that slides off before it lifts presses nothing.
    const UiRect tilt = Get<RectTransform>("/MenuCanvas/SteeringPage/SteerTilt")->screenRect();
    input.BeginTouch(1, tilt.center());
    // The finger moves 300 away from the middle of the button and lifts there. Had the button been
    // pressed, the steering choice would have been made and the mode page would have replaced this
    // one.
    input.MoveTouch(1, {tilt.center().x, tilt.center().y + 300});
    input.EndTouch(1, {tilt.center().x, tilt.center().y + 300});
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Shown("/MenuCanvas/SteeringPage"));
}

}  // namespace
}  // namespace farm::test
