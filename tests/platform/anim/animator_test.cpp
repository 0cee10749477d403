/*
 * Checks the animator's state machine on one small controller loaded from JSON: its clock, its
 * transitions, its events, and what happens on unknown names or bad data. LoadLoader puts the
 * object into the engine's active scene, after which the tests set parameters or call Play and
 * step the engine. Transitions are looked for after a frame has run, while Play is expected to
 * take effect at once. The event calls in the JSON end up in Counter, whose total the tests read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/RegisterAnim.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace farm {
namespace {

// Counts the animation events that call it.
class Counter : public Component {
public:
    // Has to match the "type" in the scene JSON, which is how the loader finds the class once it
    // is registered.
    static constexpr std::string_view kTypeName = "Counter";
    int hits = 0;
    void Hit() { ++hits; }
    // Publishes Hit under the name that the JSON events use in "method".
    static void Describe(Fields<Counter>& f) { f.Action("Hit", &Counter::Hit); }
};

// A front loader's arm and a machine that works on a trigger.
constexpr const char* kLoader = R"({"objects": [{"name": "PlayerJCB", "components": [
  {"type": "Counter"},
  {"type": "Animator", "controller": {
    "parameters": [{"name": "up", "type": "Bool"}, {"name": "VehicleWorks", "type": "Trigger"},
                   {"name": "load", "type": "Float"}],
    "states": [{"name": "Down", "length": 2},
               {"name": "Up", "length": 2, "motions": [{"target": "Arm", "animateRotation": true,
                                                         "rotationTo": [-40, 0, 0]}]},
               {"name": "Works", "length": 0.5, "events": [{"time": 0.5,
                  "call": {"target": "/PlayerJCB", "component": "Counter", "method": "Hit"}}]},
               {"name": "Spin", "length": 1, "loop": true, "events": [{"time": 0,
                  "call": {"target": "/PlayerJCB", "component": "Counter", "method": "Hit"}}]},
               {"name": "Heavy"}],
    "transitions": [{"from": "Down", "to": "Up", "conditions": [{"parameter": "up", "mode": "If"}]},
                    {"from": "Up", "to": "Down", "conditions": [{"parameter": "up", "mode": "IfNot"}]},
                    {"from": "Any", "to": "Works", "conditions": [{"parameter": "VehicleWorks", "mode": "If"}]},
                    {"from": "Works", "to": "Down", "hasExitTime": true, "exitTime": 1},
                    {"from": "Down", "to": "Heavy", "conditions": [{"parameter": "load", "mode": "Greater",
                                                                     "threshold": 0.5}]}]}}],
  "children": [{"name": "Arm"}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        Log::SetConsoleEnabled(false);
        RegisterAnimComponents();
        ComponentRegistry::Instance().Register<Counter>();
    }
    ~AnimatorTest() override { Log::SetConsoleEnabled(true); }

    // Builds a fresh object from kLoader and remembers its counter. The component types must be
    // registered first, which the constructor does.
    Animator& LoadLoader() {
        SceneLoadResult r = LoadSceneJson(Json::parse(kLoader), "loader.json", engine.templates());
        // EXPECT is used because ASSERT cannot return from a function with a result. After a
        // failed load, at(0) on an empty list throws instead of reading past the end.
        EXPECT_TRUE(r.ok) << r.error;
        // Ownership moves to the scene here; the returned reference and counter point into that
        // object.
        SceneObject* root = engine.activeScene().AddRoot(std::move(r.roots.at(0)));
        counter = root->GetComponent<Counter>();
        return *root->GetComponent<Animator>();
    }
    // The whole part counts finished passes and the fraction is the place in the current one, so
    // 2.5 means halfway through the third.
    float Time0(Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; }

    Engine engine;
    LogCapture log;
    Counter* counter = nullptr;
};

TEST_F(AnimatorTest, NormalisedTimeFollowsTheChosenClock) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale, speed, seconds, expected;
    };
    // The state "Down" lasts 2 seconds. One second gives 1 / 2 = 0.5, double speed gives 1.0, and
    // half time scale over 2 seconds gives 0.5 again. At time scale 0 the normal clock stands
    // still while the unscaled one still reaches 0.5.
    const Case cases[] = {
        {AnimatorUpdateMode::Normal, 1, 1, 1, 0.5f},    {AnimatorUpdateMode::Normal, 1, 2, 1, 1.0f},
        {AnimatorUpdateMode::Normal, 1, 1, 5, 2.5f},  // keeps growing past one pass
        {AnimatorUpdateMode::Normal, 0, 1, 1, 0.0f},    {AnimatorUpdateMode::UnscaledTime, 0, 1, 1, 0.5f},
        {AnimatorUpdateMode::Normal, 0.5f, 1, 2, 0.5f},
    };
    Animator& animator = LoadLoader();
    for (const Case& c : cases) {
        // The time scale is shared, so it is set for each row; otherwise a 0 from one row would
        // freeze the next.
        Time::SetTimeScale(c.timeScale);
        animator.updateMode = c.mode;
        animator.speed = c.speed;
        // The explicit start time rewinds the state. Without it the animator would carry on from
        // the time of the previous row.
        animator.Play("Down", 0, 0);
        engine.StepSeconds(c.seconds, 0.01);
        EXPECT_NEAR(Time0(animator), c.expected, 1e-3f) << c.timeScale << " " << c.speed << " " << c.seconds;
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
        // The length is that of the state itself and does not shrink when the speed is doubled.
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2);
    }
}

TEST_F(AnimatorTest, BoolTransitionsAndTheArmMotion) {
    Animator& animator = LoadLoader();
    animator.SetBool("up", true);
    engine.StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Up"));
    engine.StepSeconds(1, 0.01);  // half of the arm's lift
    Transform* arm = animator.transform()->Find("Arm");
    ASSERT_NE(arm, nullptr);
    // The motion turns the arm to -40 degrees over 2 seconds, so after 1 second it stands at -20.
    EXPECT_TRUE(math::SameRotation(arm->localRotation(), math::FromEuler({-20, 0, 0}), 1e-2f));
    animator.SetBool("up", false);
    engine.StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
}

TEST_F(AnimatorTest, TriggerIsUsedUpByItsTransition) {
    Animator& animator = LoadLoader();
    animator.SetTrigger("VehicleWorks");
    engine.StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Works"));
    // A trigger can be read like a bool. If it stayed set, the transition from "Any" could enter
    // "Works" again.
    EXPECT_FALSE(animator.GetBool("VehicleWorks"));
    // The event sits at 0.5, the very end of the state, where the exit time also applies. It must
    // fire before the state is left, and exactly once.
    engine.StepSeconds(0.6, 0.01);  // runs through once, fires its event, returns by exit time
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(AnimatorTest, FloatConditionAndLoopingEventsOncePerPass) {
    Animator& animator = LoadLoader();
    // The condition is "Greater" than 0.5, so 0.4 and 0.6 try both sides of it.
    animator.SetFloat("load", 0.4f);
    engine.StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
    animator.SetFloat("load", 0.6f);
    engine.StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Heavy"));

    // No transition leads to "Spin", so Play is the way in. Its event at time 0 fires at 0, 1 and
    // 2 seconds, which makes 3 hits in 2.5 seconds.
    animator.Play("Spin");
    engine.StepSeconds(2.5, 0.01);  // entry and the starts of passes 2 and 3
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(AnimatorTest, PlayByName) {
    Animator& animator = LoadLoader();
    animator.Play("Spin");
    engine.StepSeconds(0.5, 0.01);
    animator.Play("Spin");  // the current state keeps going
    EXPECT_NEAR(Time0(animator), 0.5f, 1e-3f);
    // Given a start time, Play rewinds even the state that is already running.
    animator.Play("Spin", 0, 0);
    EXPECT_FLOAT_EQ(Time0(animator), 0);
    // An unknown state is logged as a warning and leaves the current one running. An unknown
    // parameter below is handled the same way, without stopping the test.
    animator.Play("WinScreen");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'PlayerJCB': no state \"WinScreen\" to play"));
    animator.SetBool("missing", true);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Animator on 'PlayerJCB': parameter 'missing' does not exist"));
}

TEST_F(AnimatorTest, EnablingAgainStartsOverUnlessKept) {
    Animator& animator = LoadLoader();
    animator.SetBool("up", true);
    engine.StepFrames(1);
    // No frame runs between switching off and on, so the reset has to come from the switching
    // itself.
    animator.sceneObject()->SetActive(false);
    animator.sceneObject()->SetActive(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
    // The parameter must go back as well: with "up" still true, the next frame would leave "Down"
    // again.
    EXPECT_FALSE(animator.GetBool("up"));

    // With this set, the same off and on keeps the state, so "Up" survives.
    animator.keepAnimatorStateOnDisable = true;
    animator.SetBool("up", true);
    engine.StepFrames(1);
    animator.sceneObject()->SetActive(false);
    animator.sceneObject()->SetActive(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Up"));
}

TEST_F(AnimatorTest, BadControllersAreRefused) {
    // Each pair holds a controller with one mistake and a part of the message it must cause. They
    // are all valid JSON, so the refusal comes from the animator's own checks and not from the
    // parser.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state named \"A\""},
        {R"({"states": [{"name": "A", "length": 0}]})", "needs a length above 0"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "no state \"B\" to enter"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Z", "to": "A"}]})",
         "no state \"Z\" to leave"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A",
            "conditions": [{"parameter": "p"}]}]})",
         "no parameter \"p\""},
        {R"({"parameters": [{"name": "f", "type": "Float"}], "states": [{"name": "A"}],
            "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "f", "mode": "If"}]}]})",
         "condition If does not fit the Float parameter \"f\""},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "no state \"B\" to start in"},
    };
    for (const auto& [controller, reason] : cases) {
        // Wraps the controller in the smallest scene that can hold it, so the error travels the
        // same way as in a real scene file.
        const std::string scene =
            std::string(R"({"objects": [{"name": "M", "components": [{"type": "Animator",
                                              "controller": )") +
            controller + "}]}]}";
        SceneLoadResult r = LoadSceneJson(Json::parse(scene), "bad.json", engine.templates());
        EXPECT_FALSE(r.ok) << controller;
        EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace farm
