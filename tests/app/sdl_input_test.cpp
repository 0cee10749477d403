// The window's input translation, fed made-up SDL events (no display needed): keys become the
// driving axes, window points become engine pixels from the lower-left corner (HiDPI included),
// and a click or touch on a widget reaches its button.

#include "SdlInput.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace farm {
namespace {

// A non-zero `repeat` marks the event as the keyboard's auto-repeat of a key already held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    return e;
}

// SDL_Event is a union, so only the member that belongs to `type` may be filled in. The position
// is in window points from the upper left.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as shares of the window from 0 to 1, not as points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // Window and drawable are the same size here, so one window point is one pixel until a test
    // calls SetSizes again.
    SdlInputTest() {
        input.SetScreenSize(1280, 720);
        Camera::SetScreenSize(1280, 720);
        sdl.SetSizes(1280, 720, 1280, 720);
        EventSystem::current();
    }
    void Feed(const SDL_Event& e) { sdl.Handle(e, input); }

    /// A 200 x 100 button in the middle of the screen.
    Button* MakeButton() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* object = SceneObject::Create("Button", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = {200, 100};
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // One frame runs with the new widgets in the scene before a test sends them any pointer
        // event.
        engine.Step(1.0 / 60);
        return button;
    }

    // Must stay ahead of `input`, which is bound to a service of this engine while the members are
    // being initialised.
    Engine engine;
    InputSystem& input = engine.Service<InputSystem>();
    SdlInput sdl;
    int clicks = 0;
};

// Each key goes down, repeats and comes up once. If the repeat counted as a second press, the
// single release would leave the axis away from 0.
TEST_F(SdlInputTest, ArrowsAndWasdDriveTheAxesAndRepeatsAreIgnored) {
    const std::vector<std::tuple<SDL_Keycode, const char*, float>> cases = {
        {SDLK_UP, "Vertical", 1},      {SDLK_w, "Vertical", 1},       {SDLK_DOWN, "Vertical", -1},
        {SDLK_s, "Vertical", -1},      {SDLK_LEFT, "Horizontal", -1}, {SDLK_a, "Horizontal", -1},
        {SDLK_RIGHT, "Horizontal", 1}, {SDLK_d, "Horizontal", 1},
    };
    for (const auto& [key, axis, value] : cases) {
        SCOPED_TRACE(axis);
        Feed(Key(SDL_KEYDOWN, key));
        Feed(Key(SDL_KEYDOWN, key, 1));
        EXPECT_FLOAT_EQ(input.GetAxis(axis), value);
        Feed(Key(SDL_KEYUP, key));
        EXPECT_FLOAT_EQ(input.GetAxis(axis), 0);
    }
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfHeldKeys) {
    Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_TRUE(input.GetKey("space"));
    // No key-up event is fed, so the release can only come from ReleaseAll.
    sdl.ReleaseAll(input);
    EXPECT_FALSE(input.GetKey("space"));
}

// The y axis is turned over and points are scaled to pixels. In the first case y = 720 - 50 = 670.
// In the second each point is 2 pixels, so x = 200 and y = 720 - 100 = 620.
TEST_F(SdlInputTest, WindowPointsBecomePixelsFromTheLowerLeft) {
    struct Case {
        int windowW, windowH, pixelW, pixelH, x, y;
        Vector2 expected;
    };
    for (const Case& c :
         {Case{1280, 720, 1280, 720, 100, 50, {100, 670}}, Case{640, 360, 1280, 720, 100, 50, {200, 620}}}) {
        sdl.SetSizes(c.windowW, c.windowH, c.pixelW, c.pixelH);
        Feed(Mouse(SDL_MOUSEMOTION, c.x, c.y));
        EXPECT_EQ(input.mousePosition(), c.expected);
    }
}

// The button covers x from 540 to 740 and y from 310 to 410, so (20, 20) misses it and the
// screen's centre hits it.
TEST_F(SdlInputTest, AClickOnAButtonClicksItAndOneBesideItDoesNot) {
    MakeButton();
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 20, 20));
    EXPECT_EQ(clicks, 0);
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 640, 360));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, ATouchOnAButtonClicksItAndShowsInTheTouchList) {
    MakeButton();
    // The large id shows that SDL's finger ids need not be small indexes. Half of 1280 x 720 is
    // the expected (640, 360), read while the finger is still down.
    Feed(Finger(SDL_FINGERDOWN, 987654321, 0.5f, 0.5f));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(640, 360));
    Feed(Finger(SDL_FINGERUP, 987654321, 0.5f, 0.5f));
    EXPECT_EQ(clicks, 1);
}

// The same mouse click and touch that press the button in the tests above must not reach it while
// pointers are withheld.
TEST_F(SdlInputTest, AnAdvertOnScreenKeepsPointersFromTheGame) {
    MakeButton();
    sdl.SetPointersToGame(false);
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 640, 360));
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    EXPECT_EQ(clicks, 0);
}

// Full deflection, 32767, gives 1, while 2000 is only about 6% of it and counts as centred. The
// triggers pull the vertical axis opposite ways, so both fully pressed cancel out: 1 - 1 = 0.
TEST_F(SdlInputTest, AControllersStickSteersAndItsTriggersDrive) {
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1);
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 2000));  // inside the dead zone
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0);
    Feed(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1);
    Feed(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0);
}

}  // namespace
}  // namespace farm
