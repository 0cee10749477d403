/*
 * Drives the game through its on-screen controls: pedals, arrows, the steering wheel and the horn.
 * Each test stores a steering choice, starts a free game and lets two frames pass so the matching
 * controls are up. Touches are then placed on the controls' screen positions, and the results are
 * read from the input axes, the vehicle's movement or the horn's sound.
 */
#include "controls/HideSteeringWheel.h"
#include "controls/HornButton.h"
#include "controls/SteeringWheelDrag.h"
#include "controls/TouchDriveControls.h"
#include "game/GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace farm::test {
namespace {

constexpr const char* kControls = "/GameCanvas/CommonCarGUI/TouchControls";

class TouchDrivingTest : public GameSceneTest {
protected:
    void Start(int steeringType) {
        // Stored before the game starts, so the choice is already there when the controls come up.
        Preferences::SetInt("SteeringType", steeringType);
        StartGame(GameRegime::Free);
        EventSystem::current();
        Frames(2);
    }
    InputSystem& input() { return engine.Service<InputSystem>(); }
    bool Shown(const std::string& path) {
        SceneObject* o = FindObject(path);
        // A missing object counts as not shown, just like one that is inactive or has an inactive
        // parent.
        return o && o->activeInHierarchy();
    }
    // The object must exist, as it is used without a check.
    static Vector2 Middle(const std::string& path) {
        const UiFrame frame = FrameOf(*FindObject(path));
        return frame.ToScreen(frame.min + frame.size * 0.5f);
    }
};

TEST_F(TouchDrivingTest, EachSteeringChoiceShowsItsControls) {
    struct Case {
        int steeringType;
        bool tiltSensor;
        bool pedals, arrows, wheel, toldNoSensor;
    };
    // The order matters. Once a tilt reading has been given, it isn't taken back, so the case
    // without a sensor has to come before the one with it.
    const Case cases[] = {
        {0, false, false, false, false, false},  // no choice made: the keys
        {3, false, true, true, false, false},    // buttons
        {1, false, true, false, true, false},    // steering wheel
        {2, false, true, true, false, true},     // tilt without a sensor: the arrows, and why
        {2, true, true, false, false, false},    // tilt once a sensor has reported
    };
    for (const Case& c : cases) {
        if (c.tiltSensor) input().SetAcceleration({0, 0, -1});
        // Cleared for each case, so a message about the missing sensor can only come from the
        // start that follows.
        log.Clear();
        Start(c.steeringType);
        const std::string at = "steering type " + std::to_string(c.steeringType);
        EXPECT_EQ(Shown(std::string(kControls) + "/Pedals"), c.pedals) << at;
        EXPECT_EQ(Shown(std::string(kControls) + "/Arrows"), c.arrows) << at;
        EXPECT_EQ(Shown(std::string(kControls) + "/SteeringWheel"), c.wheel) << at;
        EXPECT_EQ(log.Contains(TouchDriveControls::kNoTiltSensor), c.toldNoSensor) << at;
    }
}

TEST_F(TouchDrivingTest, HoldingTheGasPedalDrivesAndLettingGoStops) {
    Start(3);
    const Vector3 from = gm->playerTransform()->position();
    const Vector2 gas = Middle(std::string(kControls) + "/Pedals/Gas");
    input().BeginTouch(1, gas);
    // Three seconds at 60 frames a second, enough to cover more than 4 units from a standstill.
    Frames(180);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_GT(glm::length(gm->playerTransform()->position() - from), 4.0f);
    input().EndTouch(1, gas);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchDrivingTest, TurningTheWheelClockwiseSteersRightAndItSpringsBack) {
    Start(1);
    const std::string path = std::string(kControls) + "/SteeringWheel";
    auto* wheel = FindObject(path)->GetComponent<SteeringWheelDrag>();
    const Vector2 middle = Middle(path);
    const float r = 80;
    // From the top of the wheel a quarter turn round to its right side, over a few frames.
    input().BeginTouch(1, middle + Vector2(0, r));
    Frames(1);
    for (int step = 1; step <= 9; ++step) {
        // The angle goes from 80 down to 0 degrees in steps of 10, which is clockwise from the top
        // to the right. The wheel counts clockwise as negative, so it ends at -90, while the
        // steering axis comes out positive for right.
        const float a = glm::radians(90.0f - 10.0f * float(step));
        input().MoveTouch(1, middle + r * Vector2(std::cos(a), std::sin(a)));
        Frames(1);
    }
    EXPECT_NEAR(wheel->angle(), -90.0f, 1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 90.0f / wheel->maxAngle, 0.01f);
    const Vector3 heading = gm->playerTransform()->forward();
    // The gas is given through the axis, so the one finger can stay on the wheel. The vehicle has
    // to roll for its heading to change.
    Input::SetVirtualAxis("Vertical", 1);
    Frames(120);
    Input::SetVirtualAxis("Vertical", 0);
    // Turned right: from the old heading towards its right (x right of z, y up).
    EXPECT_GT(glm::cross(heading, gm->playerTransform()->forward()).y, 0.05f);
    input().EndTouch(1, middle + Vector2(r, 0));
    // Half a second for the wheel to spring back to its middle.
    Frames(30);
    EXPECT_FLOAT_EQ(wheel->angle(), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchDrivingTest, TheHornSoundsAsLongAsItIsHeldAndStopsWhenLetGo) {
    Start(3);
    SceneObject* button = FindObject("/GameCanvas/CommonCarGUI/HornButton");
    ASSERT_NE(button, nullptr);
    AudioSource* horn = button->GetComponent<AudioSource>();
    ASSERT_TRUE(horn && horn->clip);
    const float clip = horn->clip->length();
    struct Hold {
        const char* by;
        // Called with true to press and false to let go, so finger and key go through the same
        // checks.
        std::function<void(bool)> press;
    };
    const Vector2 on = Middle("/GameCanvas/CommonCarGUI/HornButton");
    const Hold holds[] = {
        {"finger", [&](bool down) { down ? input().BeginTouch(1, on) : input().EndTouch(1, on); }},
        {"key B", [&](bool down) { down ? input().PressKey("b") : input().ReleaseKey("b"); }},
    };
    for (const Hold& h : holds) {
        h.press(true);
        Frames(1);
        EXPECT_TRUE(horn->isPlaying()) << h.by;
        // A clip of 2 seconds would run for 138 frames here, 2.3 seconds. Having started again it
        // would stand near 0.3, under the 1.5 allowed below, whereas a sound stuck at its end
        // would not.
        Frames(int((clip + 0.3f) * 60));  // past the clip's end: it has started again
        EXPECT_TRUE(horn->isPlaying()) << h.by;
        EXPECT_LT(horn->time(), clip * 0.75f) << h.by;
        // Let go before the next way of pressing is tried, so the key is tested from silence and
        // not on top of the finger.
        h.press(false);
        Frames(1);
        EXPECT_FALSE(horn->isPlaying()) << h.by;
    }
}

}  // namespace
}  // namespace farm::test
