// The game scene's HUD laid out on small, middling and large windows: everything a player reads
// or presses stays on screen, clear of the rest, and big enough to read or hit.
#include <algorithm>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "feedback/Dashboard.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace farm::test {
namespace {

struct Box {
    std::string path;
    Vector2 min, max;
};

Box ScreenBox(const SceneObject& canvas, const std::string& path, Vector2 screen) {
    Transform* t = canvas.transform()->Find(path);
    EXPECT_TRUE(t) << path;
    if (!t) return {path, {0, 0}, {0, 0}};
    const UiFrame frame = FrameOf(*t->sceneObject(), screen);
    const Vector2 a = frame.ToScreen(frame.min), b = frame.ToScreen(frame.min + frame.size);
    return {path, glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f &&
           b.min.y < a.max.y - 0.5f;
}

class HudLayoutTest : public GameSceneTest, public ::testing::WithParamInterface<Vector2> {};

// Read or pressed while driving, each clear of the others.
const std::vector<std::string> kHud = {"CommonGameGUI/Money",
                                       "CommonGameGUI/Money/Coin",
                                       "CommonGameGUI/Pause",
                                       "CommonCarGUI/Fuel",
                                       "CommonCarGUI/FuelText",
                                       "CommonCarGUI/Wear",
                                       "CommonCarGUI/BreakingText",
                                       "CommonCarGUI/Dashboard",
                                       "CommonGUI/NextCarButton",
                                       "CommonGUI/LightButton",
                                       "CommonGUI/EarnButton",
                                       "CommonGUI/LightIcons",
                                       "CommonGUI/UpgradeButton",
                                       "CommonGUI/MapButton",
                                       "CommonGUI/CameraButton",
                                       "CommonGUI/GetOutButton",
                                       "RescueOpenButton",
                                       "TaskPanel",
                                       "CountdownPanel"};

TEST_P(HudLayoutTest, StaysOnScreenApartAndLegible) {
    StartGame(GameRegime::Free);
    const Vector2 screen = GetParam();
    SceneObject* canvas = FindObject("GameCanvas");
    ASSERT_TRUE(canvas);
    std::vector<Box> boxes;
    for (const std::string& path : kHud) boxes.push_back(ScreenBox(*canvas, path, screen));
    for (const Box& b : boxes) {
        EXPECT_GE(b.min.x, 0) << b.path;
        EXPECT_GE(b.min.y, 0) << b.path;
        EXPECT_LE(b.max.x, screen.x) << b.path;
        EXPECT_LE(b.max.y, screen.y) << b.path;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].path << " and " << boxes[j].path;
    // A finger's width for buttons, and text no smaller than 13 pixels on the smallest window.
    const UiFrame whole = FrameOf(*canvas, screen);  // the canvas in its own units
    const float scale = whole.size.x > 0 ? screen.x / whole.size.x : 0;
    for (const char* button : {"CommonGUI/NextCarButton", "CommonGUI/LightButton", "RescueOpenButton"}) {
        const Box b = ScreenBox(*canvas, button, screen);
        EXPECT_GE(b.max.y - b.min.y, 36.0f) << button;
    }
    Transform* fuel = canvas->transform()->Find("CommonCarGUI/FuelText");
    ASSERT_TRUE(fuel);
    EXPECT_GE(float(fuel->sceneObject()->GetComponent<Text>()->fontSize) * scale, 13.0f);
}

// The tow truck's knock count sits among the level's readings at the top, clear of each.
TEST_P(HudLayoutTest, TheKnockCountKeepsClearOfTheTaskAndTheCountdown) {
    StartGame(GameRegime::Free);
    const Vector2 screen = GetParam();
    SceneObject* game = FindObject("GameCanvas");
    SceneObject* tow = nullptr;  // switched off until a towing task
    for (const auto& root : engine.activeScene().roots())
        if (root->name() == "TowCanvas") tow = root.get();
    ASSERT_TRUE(game && tow);
    const Box knocks = ScreenBox(*tow, "Damage", screen);
    for (const char* other : {"TaskPanel", "CountdownPanel", "CommonGameGUI/Pause"}) {
        const Box box = ScreenBox(*game, other, screen);
        EXPECT_FALSE(Overlap(knocks, box)) << other;
    }
}

// Each vehicle's own buttons at the bottom (the tow truck's, the logger's, the tractor's couple
// button) and its readings at the top keep clear of the HUD's columns and of each other, in the
// levels that show them: a tow level, a felling level, a coupling level.
TEST_P(HudLayoutTest, AVehiclesOwnButtonsKeepClearOfTheColumns) {
    struct Case {
        int level;
        std::vector<std::string> own;  // canvas/path
    };
    const Case cases[] = {
        {7,
         {"TowCanvas/AttachButton", "TowCanvas/TowModeButton", "TowCanvas/GearButton", "TowCanvas/GearLever",
          "TowCanvas/Damage"}},
        {11, {"LoggingCanvas/WinchButton", "LoggingCanvas/PullButton"}},
        {15, {"DashboardCanvas/CoupleButton"}},
    };
    const std::vector<std::string> hud = {
        "CommonGUI/LightButton",  "CommonGUI/EarnButton",   "CommonGUI/UpgradeButton", "CommonGUI/MapButton",
        "CommonGUI/CameraButton", "CommonGUI/GetOutButton", "RescueOpenButton",        "TaskPanel",
        "CountdownPanel",         "CommonCarGUI/Dashboard", "CommonCarGUI/HornButton", "CommonGameGUI/Pause"};
    const Vector2 screen = GetParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        ASSERT_NE(StartMission(c.level), nullptr);
        engine.StepFrames(2);
        std::vector<Box> boxes;
        for (const std::string& path : hud)
            boxes.push_back(ScreenBox(*FindObject("GameCanvas"), path, screen));
        for (const char* path : {"RouteProgress/Rings", "RouteProgress/Distance"})
            if (Transform* t = FindObject("DashboardCanvas")->transform()->Find(path); t)
                boxes.push_back(ScreenBox(*FindObject("DashboardCanvas"), path, screen));
        const size_t shared = boxes.size();
        for (const std::string& own : c.own) {
            const size_t slash = own.find('/');
            SceneObject* canvas = nullptr;
            for (const auto& root : engine.activeScene().roots())
                if (root->name() == own.substr(0, slash)) canvas = root.get();
            ASSERT_TRUE(canvas) << own;
            boxes.push_back(ScreenBox(*canvas, own.substr(slash + 1), screen));
            const Box& b = boxes.back();
            EXPECT_TRUE(b.min.x >= 0 && b.min.y >= 0 && b.max.x <= screen.x && b.max.y <= screen.y) << own;
        }
        for (size_t i = shared; i < boxes.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].path << " and " << boxes[j].path;
    }
}

// A vehicle's own panel: its title clear of its button and its load, all inside the panel.
TEST_P(HudLayoutTest, AVehiclePanelKeepsItsTitleClearOfItsButton) {
    StartGame(GameRegime::Free);
    const Vector2 screen = GetParam();
    SceneObject* canvas = FindObject("GameCanvas");
    ASSERT_TRUE(canvas);
    for (const char* panel : {"HarvesterGUI", "JCBGUI"}) {
        const Box whole = ScreenBox(*canvas, panel, screen);
        std::vector<Box> parts;
        for (const char* part : {"Title", "ReelToWorkStateButton", "JCBButton", "ContainerPercentage/Value"})
            if (canvas->transform()->Find(std::string(panel) + "/" + part))
                parts.push_back(ScreenBox(*canvas, std::string(panel) + "/" + part, screen));
        ASSERT_GE(parts.size(), 2u) << panel;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(parts[i].min.y, whole.min.y - 0.5f) << parts[i].path;
            EXPECT_LE(parts[i].max.y, whole.max.y + 0.5f) << parts[i].path;
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(parts[i], parts[j])) << parts[i].path << " and " << parts[j].path;
        }
    }
}

// The task's text is two lines that each wrap once in a narrow window: four lines must fit.
TEST_P(HudLayoutTest, TheTaskPanelHoldsFourLinesOfItsText) {
    StartGame(GameRegime::Free);
    SceneObject* canvas = FindObject("GameCanvas");
    ASSERT_TRUE(canvas);
    const Transform* text = canvas->transform()->Find("TaskPanel/Text");
    ASSERT_TRUE(text);
    const Box box = ScreenBox(*canvas, "TaskPanel/Text", GetParam());
    const UiFrame whole = FrameOf(*canvas, GetParam());
    const float scale = whole.size.x > 0 ? GetParam().x / whole.size.x : 0;
    const float lineHeight = 1.2f * float(text->sceneObject()->GetComponent<Text>()->fontSize) * scale;
    EXPECT_GE(box.max.y - box.min.y, 4 * lineHeight);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HudLayoutTest,
                         ::testing::Values(Vector2(800, 480), Vector2(1280, 720), Vector2(2560, 1440)),
                         [](const auto& size) {
                             return std::to_string(int(size.param.x)) + "x" +
                                    std::to_string(int(size.param.y));
                         });

TEST_F(GameSceneTest, TheDashboardNamesTheVehicleAndShowsItsGauges) {
    StartGame(GameRegime::Free);
    SceneObject* dashboard = FindObject("Dashboard");
    ASSERT_TRUE(dashboard);
    engine.Step(1.0 / 60);
    Transform* name = dashboard->transform()->Find("Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->sceneObject()->GetComponent<Text>()->text, "Tractor");
    EXPECT_EQ(dashboard->transform()->Find("Speed")->sceneObject()->GetComponent<Text>()->text, "0");
    gm->ChooseNextCar();
    engine.Step(1.0 / 60);
    EXPECT_EQ(name->sceneObject()->GetComponent<Text>()->text,
              Dashboard::DisplayName(int(gm->playerCar()->type)));
}

// Backing up, the gauge shows an "R" with the speed; driving on again, the "R" goes.
TEST_F(GameSceneTest, TheSpeedometerShowsAnRInReverse) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    const Transform* dashboard = FindObject("Dashboard")->transform();
    const Text* gear = dashboard->Find("Gear")->sceneObject()->GetComponent<Text>();
    const Text* speed = dashboard->Find("Speed")->sceneObject()->GetComponent<Text>();
    auto* controller = gm->playerCar()->GetComponent<VehicleController>();
    EXPECT_EQ(gear->text, "");
    controller->SetInputOverride(-1, 0, false);
    engine.StepSeconds(2);
    EXPECT_EQ(gear->text, "R");
    EXPECT_NE(speed->text, "0");
    controller->SetInputOverride(1, 0, false);
    engine.StepSeconds(3);
    EXPECT_EQ(gear->text, "");
}

// The tow truck and the logging vehicle count as the milk truck and the tractor, whose records
// pay for them; the player still reads their own names, and no panel of the kind they count as.
TEST_F(GameSceneTest, AVehicleHandedByALevelShowsItsOwnNameAndNoPanelOfItsKind) {
    struct Handed {
        int level;
        const char* name;
        const char* kindPanel;
    };
    for (const Handed& handed :
         {Handed{7, "Tow truck", "MilkTruckGUI"}, Handed{9, "Logging vehicle", nullptr}}) {
        PlayerData::missionLevel = handed.level;
        StartGame(GameRegime::Missions);
        engine.StepSeconds(0.5);
        const Transform* name = FindObject("Dashboard")->transform()->Find("Name");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->sceneObject()->GetComponent<Text>()->text, handed.name);
        if (!handed.kindPanel) continue;  // the tractor has no panel of its own
        const Transform* panel = FindObject("GameCanvas")->transform()->Find(handed.kindPanel);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->sceneObject()->activeSelf()) << handed.name;
    }
}

}  // namespace
}  // namespace farm::test
