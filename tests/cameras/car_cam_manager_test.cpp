/*
 * Drives the camera switching of the real game scene: the button's round of views, the return to
 * the chase view, and zooming and turning by mouse and touch. One manager counts through ten
 * modes, turning the chase and orbit cameras on and off or hanging the view on a mount of the
 * vehicle. A press takes effect over a frame, so the tests press, run a frame and then read the
 * mode, mount and parent. The last test needs no game and checks only how the list of mode
 * switches is read from scene data.
 */
#include "cameras/CarCamManager.h"

#include "cameras/CameraMarkers.h"

#include <nlohmann/json.hpp>

#include "game/GameSceneFixture.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/ChaseCamera.h"

namespace farm::test {
namespace {

class CarCamManagerTest : public GameSceneTest {
protected:
    // Also called directly by a test that wants a new game for each of its cases, so it has to
    // look up all three pointers again every time.
    void SetUp() override {
        StartGame(GameRegime::Free);
        cams = FindObjectOfType<CarCamManager>();
        ASSERT_NE(cams, nullptr);
        chase = cams->GetComponent<ChaseCamera>();
        orbit = cams->GetComponent<OrbitCamera>();
        ASSERT_TRUE(chase && orbit);
    }
    /// The modes and mounts of `presses` presses, one frame apart.
    std::vector<std::pair<int, std::string>> Cycle(int presses) {
        // Starts from whatever mode the camera is in, so the results of two calls in one test
        // follow on from each other.
        std::vector<std::pair<int, std::string>> seen;
        for (int i = 0; i < presses; ++i) {
            cams->ChangeCamera();
            Frames(1);
            seen.emplace_back(cams->cameraChangeCount, std::string(cams->mountName()));
        }
        return seen;
    }
    Transform* Parent() const { return cams->transform()->parent(); }

    CarCamManager* cams = nullptr;
    ChaseCamera* chase = nullptr;
    OrbitCamera* orbit = nullptr;
};

using Seen = std::vector<std::pair<int, std::string>>;

TEST_F(CarCamManagerTest, EveryModeOfTheTractorInTurnThenBackToTheChase) {
    // The game starts in mode 0, so the first press shows 1 and the tenth wraps from 9 back to 0.
    // Modes 4, 5 and 6 share the front mount.
    const Seen expected = {{1, ""},
                           {2, "CockpitCamera"},
                           {3, "WheelCamera"},
                           {4, "FrontCamera"},
                           {5, "FrontCamera"},
                           {6, "FrontCamera"},
                           {7, "CabinCamera"},
                           {8, "UpCamera"},
                           {9, "RearWheelCamera"},
                           {0, ""}};
    EXPECT_EQ(Cycle(10), expected);
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(orbit->enabled());
    EXPECT_EQ(Parent(), nullptr);
}

TEST_F(CarCamManagerTest, AMountedViewHangsOnTheDrivenVehicleAndFollowsIt) {
    Cycle(2);
    Transform* vehicle = gm->playerTransform();
    ASSERT_NE(Parent(), nullptr);
    EXPECT_TRUE(Parent()->IsChildOf(vehicle));
    EXPECT_FALSE(chase->enabled());
    EXPECT_FALSE(orbit->enabled());
    // A zero local position puts the camera exactly on its mount, so it moves with the vehicle
    // without any following of its own.
    EXPECT_EQ(cams->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(cams->GetComponent<Camera>()->fieldOfView, 60);
}

TEST_F(CarCamManagerTest, ModesTheVehicleLacksArePassedOver) {
    enum class Lacks { Orbit, Markers, AllButChaseAndUp };
    struct Case {
        Lacks lacks;
        Seen expected;
    };
    // Without the orbit, one press goes from 0 straight to 2. Without the cockpit and wheel
    // mounts, 1 is followed by 4. With just 0 and 8 left on, the presses swing between those two.
    const std::vector<Case> cases = {
        {Lacks::Orbit, {{2, "CockpitCamera"}}},
        {Lacks::Markers, {{1, ""}, {4, "FrontCamera"}}},
        {Lacks::AllButChaseAndUp, {{8, "UpCamera"}, {0, ""}, {8, "UpCamera"}}},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh game for each
        switch (c.lacks) {
            case Lacks::Orbit:
                cams->useOrbitCamera = false;
                break;
            case Lacks::Markers:
                // These are the mounts of modes 2 and 3. The others stay, so the round goes on at
                // the front view.
                for (const char* marker : {"CameraMounts/CockpitCamera", "CameraMounts/WheelCamera"})
                    Destroy(gm->playerTransform()->Find(marker)->sceneObject());
                break;
            case Lacks::AllButChaseAndUp:
                cams->enabledCams.assign(CarCamManager::kModeCount, false);
                // The list is indexed by mode number: 0 is the chase view and 8 the view from
                // above.
                cams->enabledCams[0] = cams->enabledCams[8] = true;
                break;
        }
        Frames(1);
        // The expected list also sets how many times to press, so a longer list tests a longer
        // round.
        EXPECT_EQ(Cycle(int(c.expected.size())), c.expected) << int(c.lacks);
    }
}

TEST_F(CarCamManagerTest, FiveAndSixLeaveTheViewWhereItWas) {
    Cycle(4);  // the front view
    Transform* parent = Parent();
    // The counter still moves on in these two modes, but the parent and the local position must
    // stay those of mode 4.
    for (int mode : {5, 6}) {
        cams->ChangeCamera();
        Frames(1);
        EXPECT_EQ(cams->cameraChangeCount, mode);
        EXPECT_EQ(Parent(), parent);
        EXPECT_EQ(cams->transform()->localPosition(), Vector3(0, 0, 0));
    }
}

TEST_F(CarCamManagerTest, TheDefaultViewIsTheChaseWithEachVehiclesHeights) {
    struct Case {
        CarType car;
        float distance, height, heightOffset;
    };
    // Distance and height are the same for both vehicles. The height offset tells whether the
    // settings of the chosen one were applied, 2.5 against 3.38.
    for (const Case& c :
         {Case{CarType::Traktor, 10, 5.5f, 2.5f}, Case{CarType::Harvester, 10, 5.5f, 3.38f}}) {
        gm->ChooseCar(c.car);
        Frames(1);
        // The view is moved off the chase before it is asked for again. In the tractor three
        // presses lead to the wheel view, so DefaultCamera has a mount to let go of.
        Cycle(3);
        cams->DefaultCamera();
        EXPECT_EQ(cams->cameraChangeCount, 0);
        EXPECT_EQ(Parent(), nullptr);
        EXPECT_FLOAT_EQ(chase->distance, c.distance);
        EXPECT_FLOAT_EQ(chase->height, c.height);
        EXPECT_FLOAT_EQ(chase->heightOffset, c.heightOffset);
    }
}

TEST_F(CarCamManagerTest, AnotherVehicleBringsTheChaseViewBack) {
    Cycle(2);  // in the tractor's cockpit
    gm->ChooseNextCar();
    Frames(2);
    EXPECT_EQ(cams->cameraChangeCount, 0);
    EXPECT_EQ(Parent(), nullptr);
    // The chase must have picked up the new vehicle, not just have been switched on with the old
    // one as its target.
    EXPECT_EQ(chase->target.Get(), gm->playerTransform());
    EXPECT_TRUE(cams->sceneObject()->activeInHierarchy());
}

TEST_F(CarCamManagerTest, TheWheelAndAPinchZoomWithinBoundsAndADragTurnsTheOrbit) {
    InputSystem& input = engine.Service<InputSystem>();
    // Measured before any scrolling, to show that a smaller zoom really brings the camera nearer
    // and not just changes a number.
    const float restingDistance =
        glm::length(cams->transform()->position() - gm->playerTransform()->position());
    input.ScrollMouse(3);  // towards the vehicle
    Frames(60);
    EXPECT_LT(chase->zoom, 1.0f);
    EXPECT_LT(glm::length(cams->transform()->position() - gm->playerTransform()->position()),
              restingDistance);
    // Far more scrolling than needed, so the zoom ends pinned at its upper bound of 2.5. The pinch
    // below then starts from a known value.
    for (int i = 0; i < 40; ++i) {
        input.ScrollMouse(-5);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(chase->zoom, 2.5f);

    // Two fingers in the open spreading apart bring the view in.
    const Vector2 middle(640, 300);
    // The fingers start 100 apart and end 200 apart. Twice the gap halves the zoom, 2.5 to 1.25.
    // The frame between touching and moving gives the gesture its starting gap.
    input.BeginTouch(1, middle - Vector2(50, 0));
    input.BeginTouch(2, middle + Vector2(50, 0));
    Frames(1);
    input.MoveTouch(1, middle - Vector2(100, 0));
    input.MoveTouch(2, middle + Vector2(100, 0));
    Frames(1);
    EXPECT_NEAR(chase->zoom, 1.25f, 0.01f);
    input.EndTouch(1, middle);
    input.EndTouch(2, middle);
    Frames(1);

    cams->ChangeCamera();  // the orbit view
    const float yaw = orbit->yaw;
    input.BeginTouch(3, middle);
    Frames(1);
    input.MoveTouch(3, middle + Vector2(100, 0));
    Frames(1);
    input.EndTouch(3, middle + Vector2(100, 0));
    Frames(1);
    // A drag of 100 across turns the orbit by 30 degrees, or 0.3 degrees for each unit of
    // movement.
    EXPECT_NEAR(orbit->yaw - yaw, 30.0f, 0.5f);
}

TEST_F(CarCamManagerTest, InvertLookTurnsTheOrbitTheOtherWayUpAndDown) {
    cams->ChangeCamera();  // the orbit view
    InputSystem& input = engine.Service<InputSystem>();
    const Vector2 middle(640, 300);
    // Returns the change in pitch, not the pitch itself, so the second drag can start where the
    // first one ended and still be compared with it.
    const auto dragUp = [&] {
        const float pitch = orbit->pitch;
        input.BeginTouch(1, middle);
        Frames(1);
        input.MoveTouch(1, middle + Vector2(0, 30));
        Frames(1);
        input.EndTouch(1, middle + Vector2(0, 30));
        Frames(1);
        return orbit->pitch - pitch;
    };
    const float asBuilt = dragUp();
    input.invertLook = true;
    const float inverted = dragUp();
    // Needed beside the next check, which would also pass if neither drag turned the view at all.
    EXPECT_NE(asBuilt, 0.0f);
    EXPECT_NEAR(inverted, -asBuilt, 0.01f);
}

TEST_F(CarCamManagerTest, ADragThatStartsOnAButtonLeavesTheOrbitAlone) {
    cams->ChangeCamera();
    Frames(1);
    SceneObject* button = FindObject("/GameCanvas/CommonGUI/CameraButton");
    ASSERT_NE(button, nullptr);
    const UiFrame frame = FrameOf(*button);
    // The middle of the button, from its own frame to the screen, so the touch lands on it
    // wherever the layout puts it.
    const Vector2 on = frame.ToScreen(frame.min + frame.size * 0.5f);
    InputSystem& input = engine.Service<InputSystem>();
    const float yaw = orbit->yaw;
    input.BeginTouch(1, on);
    Frames(1);
    input.MoveTouch(1, on + Vector2(300, 0));
    Frames(1);
    // Read while the finger is still down and well off the button. In the open the same drag of
    // 300 would have turned the view by about 90 degrees, so where the touch began is what counts.
    EXPECT_FLOAT_EQ(orbit->yaw, yaw);
    input.EndTouch(1, on + Vector2(300, 0));
    Frames(1);
}

TEST(CarCamManagerSceneData, TheModeSwitchesAreTenWithOneOnOrNone) {
    RegisterComponents();
    Engine engine;
    struct Case {
        const char* switches;
        const char* refusal;  // nullptr: loads
    };
    // An empty list is accepted. Any other list here must have exactly ten entries with at least
    // one true: two entries fail on the count, ten false ones on the second rule.
    const Case cases[] = {
        {"[]", nullptr},
        {"[true, false, false, false, false, false, false, false, false, false]", nullptr},
        {"[true, true]", "wants one switch for each of the 10 camera modes"},
        {"[false, false, false, false, false, false, false, false, false, false]",
         "at least one must stay on"},
    };
    for (const Case& c : cases) {
        const std::string scene = std::string(R"({"objects": [{"name": "Cam", "components": [)") +
                                  R"({"type": "CarCamManager", "enabledCams": )" + c.switches + "}]}]}";
        const auto loaded = LoadSceneJson(Json::parse(scene), "cams.json", engine.templates());
        EXPECT_EQ(loaded.ok, c.refusal == nullptr) << c.switches;
        if (c.refusal) {
            // The message must state the broken rule and also name the field, so whoever edits the
            // scene can find the place.
            EXPECT_NE(loaded.error.find(c.refusal), std::string::npos) << loaded.error;
            EXPECT_NE(loaded.error.find("enabledCams"), std::string::npos) << loaded.error;
        }
    }
}

}  // namespace
}  // namespace farm::test
