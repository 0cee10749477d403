/*
 * Runs an InputScript against a started game scene and checks what its presses, held keys and
 * touches do to the driven vehicle, the camera view and the input state. Scripts carry times in
 * seconds, and Play feeds them to the input layer before it steps the engine. The fixture keeps
 * the moment the first Play began and later calls count from it, so one script can be played on in
 * stages; a test that brings in a second script resets that moment first. The last test checks the
 * vehicle dump alone, without a script.
 */
#include "InputScript.h"

#include "ViewStateJson.h"
#include "game/GameSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "report/DrivenVehicleJson.h"

namespace farm::test {
namespace {

constexpr const char* kNextVehicle = "/GameCanvas/CommonGUI/NextCarButton";

class InputScriptTest : public GameSceneTest {
protected:
    /// Plays frame by frame until `until` seconds into the run, feeding the script before each
    /// frame as the runner does.
    bool Play(InputScript& script, double until, std::string& error) {
        EventSystem::current();
        // Set on the first call and kept, so `until` is a time since the run began and not a
        // length: Play to 0.4 and then to 0.6 adds only 0.2 s.
        if (!start) start = engine.clock().unscaledTime;
        // The half frame of slack keeps rounding in the summed clock from adding or losing a
        // frame. For `until` 0.4 the limit is 0.3917, so the frame that starts at 23/60 = 0.3833
        // is the last one, 24 in all.
        while (engine.clock().unscaledTime - *start < until - 1.0 / 120) {
            if (!script.Feed(engine.clock().unscaledTime - *start, engine.Service<InputSystem>(), error))
                return false;
            engine.Step(1.0 / 60);
        }
        return true;
    }
    std::optional<double> start;
    CarType Driven() const { return gm->playerCar()->type; }
};

TEST_F(InputScriptTest, APressClicksTheButtonAtItsTime) {
    StartGame(GameRegime::Free);
    // The three checks stand before, between and after the two presses. The last feed before 0.6
    // comes at about 0.583, well past the press due at 0.5.
    InputScript script({{kNextVehicle, 0.5}, {kNextVehicle, 1.0}}, {});
    std::string error;
    ASSERT_TRUE(Play(script, 0.4, error)) << error;
    EXPECT_EQ(Driven(), CarType::Traktor);
    ASSERT_TRUE(Play(script, 0.6, error)) << error;
    EXPECT_EQ(Driven(), CarType::Harvester);
    ASSERT_TRUE(Play(script, 1.1, error)) << error;
    EXPECT_EQ(Driven(), CarType::JCB);
}

TEST_F(InputScriptTest, AHiddenOrUnclickableButtonDoesNothing) {
    StartGame(GameRegime::Free);
    SceneObject* next = FindObjectAtPath(kNextVehicle);
    ASSERT_NE(next, nullptr);
    std::string error;
    next->GetComponent<Button>()->SetInteractable(false);
    InputScript unclickable({{kNextVehicle, 0}}, {});
    ASSERT_TRUE(Play(unclickable, 0.1, error)) << error;
    EXPECT_EQ(Driven(), CarType::Traktor);

    next->GetComponent<Button>()->SetInteractable(true);
    next->SetActive(false);
    InputScript hidden({{kNextVehicle, 0}}, {});
    // Without the reset the run already stands at 0.1 s, so Play would return at once, never feed
    // `hidden`, and the check below would pass for nothing.
    start.reset();
    ASSERT_TRUE(Play(hidden, 0.1, error)) << error;
    EXPECT_EQ(Driven(), CarType::Traktor);
}

TEST_F(InputScriptTest, APathThatNamesNoButtonIsAnError) {
    StartGame(GameRegime::Free);
    // Three ways to fail: no such child, an object that exists as the parent of a button but is
    // none itself, and a root that does not exist.
    for (const char* path : {"/GameCanvas/NoSuchButton", "/GameCanvas/CommonGUI", "NoRoot/Next"}) {
        InputScript script({{path, 0.2}}, {});
        std::string error;
        start.reset();
        EXPECT_FALSE(Play(script, 0.5, error)) << path;
        EXPECT_NE(error.find(std::string("'") + path + "'"), std::string::npos) << error;
    }
}

TEST_F(InputScriptTest, AHeldKeyDrivesThroughTheInputLayerAndIsLetGo) {
    StartGame(GameRegime::Free);
    std::string error;
    // The key is given as "W" and asked for as "w", so the case of its name must not matter.
    InputScript script({}, {{"W", 0.5, 3.5}});
    ASSERT_TRUE(Play(script, 1.0, error)) << error;
    EXPECT_TRUE(Input::GetKey("w"));
    // Taken half a second into the hold, so the distance below covers the drive from 1.0 s on, not
    // the first pull away.
    const Vector3 from = gm->playerTransform()->position();
    ASSERT_TRUE(Play(script, 4.0, error)) << error;
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_GT(glm::length(gm->playerTransform()->position() - from), 5.0f);
}

TEST_F(InputScriptTest, ATouchOnAButtonClicksIt) {
    StartGame(GameRegime::Free);
    // The middle of the button, in the script's frame from the top left.
    const UiFrame frame = FrameOf(*FindObjectAtPath(kNextVehicle));
    const Vector2 middle = frame.ToScreen(frame.min + frame.size * 0.5f);
    InputSystem& input = engine.Service<InputSystem>();
    // The script counts in its own frame of kScriptWidth by kScriptHeight, so the pixel position
    // is scaled to it. Screen y grows upwards and the script's downwards, hence the `1 -` on the
    // next line.
    const double x = middle.x / input.screenWidth() * kScriptWidth;
    const double y = (1 - middle.y / input.screenHeight()) * kScriptHeight;
    // A drag with the same start and end in both place and time is a tap. It must still click,
    // though it has no length, and leave no finger down afterwards.
    InputScript script({}, {}, {{x, y, x, y, 0.5, 0.5}});
    std::string error;
    ASSERT_TRUE(Play(script, 1.0, error)) << error;
    EXPECT_EQ(Driven(), CarType::Harvester);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputScriptTest, ADragMovesItsFingerEvenlyAndTwoAreTwoFingers) {
    StartGame(GameRegime::Free);
    // Across the empty sky from the top left to the middle, and a second finger held still.
    InputScript script({}, {}, {{0, 0, 640, 360, 0.5, 1.5}, {1280, 720, 1280, 720, 0.5, 1.5}});
    std::string error;
    // The last feed comes at 59/60 s, when the drag from 0.5 to 1.5 is 0.483 done: 0.242 of the
    // width from the left and 0.758 of the height from the bottom, inside the 0.02 allowed around
    // 0.25 and 0.75.
    ASSERT_TRUE(Play(script, 1.0, error)) << error;
    ASSERT_EQ(Input::touchCount(), 2);
    InputSystem& input = engine.Service<InputSystem>();
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // The order of the touches is not relied on. The still finger is at the right edge, so the one
    // further left is the moving one.
    const Touch moving = a.position.x < b.position.x ? a : b;
    EXPECT_NE(a.fingerId, b.fingerId);
    // Half way (one frame short) across: a quarter of the screen in from the left, y up.
    EXPECT_NEAR(moving.position.x, input.screenWidth() * 0.25f, input.screenWidth() * 0.02f);
    EXPECT_NEAR(moving.position.y, input.screenHeight() * 0.75f, input.screenHeight() * 0.02f);
    ASSERT_TRUE(Play(script, 2.0, error)) << error;
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputScriptTest, TheKeyCChangesTheViewAndTheDumpSaysWhich) {
    EXPECT_TRUE(CameraJson().is_null());  // no game scene
    StartGame(GameRegime::Free);
    EXPECT_EQ(CameraJson(), nlohmann::json({{"mode", 0}, {"mount", nullptr}}));
    // The gap between the two holds lets the key go, so they are two separate presses and the view
    // moves on twice, from mode 0 to 2.
    InputScript script({}, {{"C", 0.2, 0.3}, {"c", 0.5, 0.6}});
    std::string error;
    ASSERT_TRUE(Play(script, 1.0, error)) << error;
    EXPECT_EQ(CameraJson(), nlohmann::json({{"mode", 2}, {"mount", "CockpitCamera"}}));
}

TEST_F(InputScriptTest, HoldingEGetsOutToWalkAndAgainBackIn) {
    StartGame(GameRegime::Free);
    EXPECT_EQ(OnFootJson(), false);
    // Walking forward and back for one second each brings the walker about to where he got out,
    // beside the vehicle, before the second "e" at 3.0.
    InputScript script({}, {{"e", 0.2, 0.3}, {"w", 0.5, 1.5}, {"s", 1.6, 2.6}, {"e", 3.0, 3.1}});
    std::string error;
    ASSERT_TRUE(Play(script, 1.5, error)) << error;
    EXPECT_EQ(OnFootJson(), true);
    EXPECT_EQ(CameraJson()["mount"], "Head");
    ASSERT_TRUE(Play(script, 3.5, error)) << error;
    EXPECT_EQ(OnFootJson(), false);
    EXPECT_EQ(CameraJson(), nlohmann::json({{"mode", 0}, {"mount", nullptr}}));
}

TEST_F(InputScriptTest, TheDrivenVehicleIsDumpedWithItsPlaceAndSpeed) {
    EXPECT_TRUE(DrivenVehicleJson().is_null());  // no game scene
    StartGame(GameRegime::Free);
    // A vehicle other than the one the game starts with, so the dump has to follow the choice.
    gm->ChooseCar(CarType::JCB);
    const nlohmann::json driven = DrivenVehicleJson();
    EXPECT_EQ(driven["type"], "JCB");
    const Vector3 p = gm->playerTransform()->position();
    // Compared exactly: no frame is stepped between the dump and this reading, so the vehicle
    // cannot have moved.
    EXPECT_EQ(driven["position"], nlohmann::json({p.x, p.y, p.z}));
    EXPECT_TRUE(driven["speed"].is_number());
}

}  // namespace
}  // namespace farm::test
