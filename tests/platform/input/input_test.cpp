/*
 * Checks how fed key, mouse, touch and axis events turn into the state that game code reads
 * through Input. Tests feed the engine's InputSystem, then read the static Input calls before or
 * after stepping frames. An event can be read at once, and stepping a frame retires what lasts for
 * one frame, such as downs, ups, touch movement and ended touches. The combined axis cases use an
 * InputSystem of their own each, so that no key or axis value carries over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace farm {
namespace {

// Reads the input the way game code does: during Update.
class KeyWatcher : public Component {
public:
    // One entry for each Update, so the index is the frame since the watcher was created.
    std::vector<bool> downs, helds;
    void Update() override {
        // The two spellings differ on purpose: key names match whatever their case.
        downs.push_back(Input::GetKeyDown("c"));
        helds.push_back(Input::GetKey("C"));
    }
};

class InputTest : public ::testing::Test {
protected:
    // Errors are provoked here, so they are kept off the console and read from the capture. The
    // setting is static and outlives the fixture, hence the destructor.
    InputTest() { Log::SetConsoleEnabled(false); }
    ~InputTest() override { Log::SetConsoleEnabled(true); }
    Engine engine;
    LogCapture log;
    // Refers into engine, which therefore has to be declared first.
    InputSystem& in = engine.Service<InputSystem>();
};

TEST_F(InputTest, KeyIsDownOnlyInTheFrameAfterItWasPressed) {
    auto* watcher = SceneObject::Create("Watcher")->AddComponent<KeyWatcher>();
    in.PressKey("c");
    engine.StepFrames(3);
    in.ReleaseKey("c");
    engine.StepFrames(1);
    // The press comes before the first frame and the release before the fourth, so held covers
    // three frames and down just one.
    EXPECT_EQ(watcher->downs, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(watcher->helds, (std::vector<bool>{true, true, true, false}));
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillCountsAsDown) {
    in.PressKey("f9");
    in.ReleaseKey("f9");
    // Both edges are kept although the key is already up, so a tap shorter than a frame is not
    // lost.
    EXPECT_TRUE(Input::GetKeyDown("f9"));
    EXPECT_TRUE(Input::GetKeyUp("f9"));
    EXPECT_FALSE(Input::GetKey("f9"));
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("f9"));
    EXPECT_FALSE(Input::GetKeyUp("f9"));
}

TEST_F(InputTest, UnknownKeyNameIsReportedNotCrashing) {
    EXPECT_FALSE(in.PressKey("hyper"));
    EXPECT_FALSE(Input::GetKeyDown("hyper"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input: no key is named \"hyper\""));
}

TEST_F(InputTest, AnInputSwitchedOffTakesNoFeedUntilSwitchedOnAgain) {
    in.SetFeedEnabled(false);
    in.PressKey("w");
    in.SetDeviceAxis("Horizontal", 1);
    in.BeginTouch(0, {10, 10});
    in.PressMouseButton(0);
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    in.SetFeedEnabled(true);
    // Pressed again because the press made while the feed was off was dropped.
    in.PressKey("w");
    EXPECT_TRUE(Input::GetKey("w"));
}

TEST_F(InputTest, TouchPhasesFollowTheFrames) {
    in.BeginTouch(3, {10, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a position in the list of touches, not the finger id, which is 3 here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Two moves within one frame add up: (10, 20) to (18, 24) is a delta of (8, 4), not the last
    // move's (3, 4).
    in.MoveTouch(3, {15, 20});
    in.MoveTouch(3, {18, 24});
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.deltaPosition, Vector2(8, 4));
    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    // An ended touch stays readable until the next step, so game code gets to see the phase.
    in.EndTouch(3, {18, 24});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseIsATouchWhileTheLeftButtonIsHeld) {
    in.MoveMouse({100, 50});
    EXPECT_EQ(Input::touchCount(), 0);
    in.PressMouseButton(0);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, kMouseFingerId);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    engine.StepFrames(1);
    in.MoveMouse({110, 50});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    in.ReleaseMouseButton(0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    // The button keeps working; it just no longer appears as a touch.
    Input::SetMouseAsTouch(false);
    in.PressMouseButton(0);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, FirstFingerDrivesTheMouse) {
    in.BeginTouch(0, {30, 40});
    in.BeginTouch(1, {300, 400});
    // The second finger is farther along but leaves the mouse at the first one's position.
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 2);  // a simulated mouse adds no touch of its own
    in.EndTouch(0, {30, 40});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, AxesCombineKeysDevicesAndVirtualControlsWithinOne) {
    struct Case {
        const char* keys[2];
        float device, virtualValue, expected;
    };
    // Opposite keys cancel to 0, and device and virtual values add up, 0.25 + 0.5 = 0.75. The last
    // case would reach 1 + 0.5 = 1.5 and is held at 1.
    const Case cases[] = {
        {{"right", nullptr}, 0, 0, 1}, {{"left", "a"}, 0, 0, -1},
        {{"left", "d"}, 0, 0, 0},      {{nullptr, nullptr}, 0.25f, 0.5f, 0.75f},
        {{"d", nullptr}, 0.5f, 0, 1},
    };
    for (const Case& c : cases) {
        InputSystem fresh;
        for (const char* key : c.keys)
            if (key) fresh.PressKey(key);
        fresh.SetDeviceAxis("Horizontal", c.device);
        fresh.SetVirtualAxis("Horizontal", c.virtualValue);
        EXPECT_FLOAT_EQ(fresh.GetAxis("Horizontal"), c.expected) << c.keys[0];
    }
    in.SetAcceleration({0.3f, 0, -0.9f});
    // Tilt reads the x part of the acceleration.
    EXPECT_FLOAT_EQ(Input::GetAxis("Tilt"), 0.3f);
    // An unknown axis reads as 0 and logs an error, so a caller still gets a usable number.
    EXPECT_FLOAT_EQ(Input::GetAxis("Nonsense"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input: no axis is named \"Nonsense\""));
}

}  // namespace
}  // namespace farm
