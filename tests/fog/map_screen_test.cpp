// The map screen in the game scene: its key and buttons, the corner map following the vehicle,
// and the markers on the driven vehicle and the level's target.
#include <gtest/gtest.h>

#include "fog/FogMap.h"
#include "fog/FogOfWar.h"
#include "game/GameSceneFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "session/Session.h"

namespace farm::test {
namespace {

class MapScreen : public GameSceneTest {
protected:
    // Returns void because the ASSERT_ macros need it; sets both map and camera for the test body.
    void Open(GameRegime regime) {
        StartGame(regime);
        map = FindObjectOfType<FogMap>();
        ASSERT_NE(map, nullptr);
        camera = map->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
    }
    // Steps one frame with the key down and one after its release, so a later press of the same
    // key starts from a key that is up.
    void PressKey(const char* key) {
        InputSystem::Current()->PressKey(key);
        engine.Step(1.0 / 60);
        InputSystem::Current()->ReleaseKey(key);
        engine.Step(1.0 / 60);
    }
    // Null both when the path finds no object and when the object has no Button, so a test asserts
    // on it before pressing.
    Button* Widget(const char* path) {
        SceneObject* o = FindObject(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    Vector3 Driven() const { return Session::Current()->vehicleTransform()->position(); }

    FogMap* map = nullptr;
    Camera* camera = nullptr;
};

// Walks one map through its views in order: closed, whole, closed by the panel's button, whole
// again by the HUD's button, then the corner map. Each part starts from the view the part before
// it left.
TEST_F(MapScreen, TheKeyOpensTheWholeMapAndItsButtonsCloseItOrLeaveTheCornerMap) {
    Open(GameRegime::Free);
    EXPECT_EQ(map->view(), FogMap::View::Closed);
    EXPECT_FALSE(camera->enabled());
    ASSERT_NE(FogOfWar::current(), nullptr) << "the game's fog is made at the start";

    PressKey("m");
    EXPECT_EQ(map->view(), FogMap::View::Full);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->rect.width, 1);
    EXPECT_NEAR(camera->orthographicSize, map->mapSize, 1e-3f);
    EXPECT_TRUE(map->panel->activeSelf());
    const Vector3 you = map->youMarker->position();
    EXPECT_NEAR(you.x, Driven().x, 1e-3f);
    EXPECT_NEAR(you.z, Driven().z, 1e-3f);

    ASSERT_NE(Widget("/GameCanvas/MapPanel/CloseMapButton"), nullptr);
    Widget("/GameCanvas/MapPanel/CloseMapButton")->Press();
    engine.Step(1.0 / 60);
    EXPECT_EQ(map->view(), FogMap::View::Closed);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(map->panel->activeSelf());

    Button* mapButton = Session::Current()->HudWidget<Button>("RightColumn", "MapButton");
    ASSERT_NE(mapButton, nullptr);
    mapButton->Press();
    // Pressed while the whole map is open. The "m" after it then leaves the corner map, where the
    // panel's close button earlier led to Closed.
    PressKey("k");  // the corner map, from the map's panel
    PressKey("m");
    EXPECT_EQ(map->view(), FogMap::View::Minimap);
    EXPECT_TRUE(camera->enabled());
    EXPECT_LT(camera->rect.width, 0.3f);
    // The rect holds fractions of the screen, so equal fractions would not be square on a wide
    // one. On 1600 by 900 pixels, a width of 0.18 and a height of 0.32 both come to 288. The
    // tolerance is one pixel.
    EXPECT_NEAR(camera->rect.width * float(Camera::screenWidth()),
                camera->rect.height * float(Camera::screenHeight()), 1)
        << "square on the screen";
    EXPECT_NEAR(camera->transform()->position().x, Driven().x, 1e-3f) << "it follows the vehicle";
    EXPECT_NEAR(camera->transform()->position().z, Driven().z, 1e-3f);
    EXPECT_FALSE(camera->cullingMask & map->labelLayers) << "the places' names only on the whole map";
}

TEST_F(MapScreen, TheTargetMarkerStandsOnTheLevelsTargetAndHidesWithoutOne) {
    // StartMission starts the game itself, so this test looks up the map on its own instead of
    // calling Open.
    TaskController* level = StartMission(2);  // the dairy, a place to reach
    ASSERT_NE(level, nullptr);
    map = FindObjectOfType<FogMap>();
    ASSERT_NE(map, nullptr);
    engine.Step(1.0 / 60);
    ASSERT_TRUE(map->targetMarker->sceneObject()->activeSelf());
    EXPECT_NEAR(map->targetMarker->position().x, level->transform()->position().x, 1e-3f);
    EXPECT_NEAR(map->targetMarker->position().z, level->transform()->position().z, 1e-3f);
    // A radius of zero means there is no place to reach. The level itself stays, so the marker has
    // to be judged again in the next frame, not just when a level starts.
    level->currentTask.radius = 0;
    engine.Step(1.0 / 60);
    EXPECT_FALSE(map->targetMarker->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace farm::test
