/*
 * Pins down when component callbacks run in relation to creation, activation, frames and
 * destruction. Recorder notes its callbacks in the shared journal, and tests clear the journal
 * where set-up entries would get in the way. Small local components act from inside Update or run
 * endless routines, which makes effects in the middle of a frame visible. Where physics steps
 * would only add noise, the fixed delta is set far longer than the time stepped.
 */
#include "CoreFixture.h"

namespace farm::test {
namespace {

using Moments = std::vector<std::string>;

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, OneFrameRunsTheMomentsInOrder) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (Moments{"r.Awake", "r.OnEnable"}));

    Journal().clear();
    // Frame and fixed delta are equal, so exactly one fixed step falls into the frame.
    engine.clock().fixedDeltaTime = 1.0 / 60.0;
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Journal(), (Moments{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstUpdateEvenWhenEnabledMidFrame) {
    struct Enabler : Component {
        Ref<Recorder> target;
        void Update() override {
            if (target) target->SetEnabled(true);
        }
    };
    SceneObject* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    auto* e = SceneObject::Create("e")->AddComponent<Enabler>();
    e->target = r;
    engine.clock().fixedDeltaTime = 10;  // keep physics steps out of the journal
    engine.Step(0.01);
    // Drops what set-up and the first frame noted, so the second frame is compared alone.
    Journal().clear();
    engine.Step(0.01);
    // Enabled during the last Update: Start waits for the next frame and no LateUpdate runs before it.
    EXPECT_EQ(Journal(), (Moments{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectFirstBecomesActive) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    engine.clock().fixedDeltaTime = 10;
    engine.StepFrames(2);
    // Neither adding the component nor two frames wake it while its object is inactive.
    EXPECT_TRUE(Journal().empty());
    o->SetActive(true);
    engine.Step(0.01);
    EXPECT_EQ(Journal(), (Moments{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirRoutines) {
    struct Looper : Component {
        int ticks = 0;
        Routine Tick() {
            for (;;) {
                ++ticks;
                co_await Wait::NextFrame();
            }
        }
    };
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    auto* looper = child->AddComponent<Looper>();
    looper->StartRoutine(looper->Tick(), "tick");
    engine.StepFrames(3);
    // StartRoutine runs the loop to its first wait, which makes 1, and each of the three frames
    // adds one: 4.
    EXPECT_EQ(looper->ticks, 4);

    Journal().clear();
    parent->SetActive(false);
    EXPECT_EQ(Journal(), (Moments{"r.OnDisable"}));
    // activeInHierarchy takes the parent into account, while activeSelf is the child's own flag
    // and stays true.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(looper->IsRoutineRunning("tick"));
    engine.StepFrames(3);
    EXPECT_EQ(looper->ticks, 4);
    EXPECT_TRUE(r->enabled());  // the component's own flag is untouched
}

TEST_F(LifecycleTest, DisablingAComponentKeepsItsRoutinesRunning) {
    struct Looper : Component {
        int ticks = 0;
        Routine Tick() {
            for (;;) {
                ++ticks;
                co_await Wait::NextFrame();
            }
        }
    };
    auto* looper = SceneObject::Create("o")->AddComponent<Looper>();
    looper->StartRoutine(looper->Tick());
    looper->SetEnabled(false);
    engine.StepFrames(2);
    // One tick at the start and one in each of two frames make 3, so the disabled component's
    // routine missed none.
    EXPECT_EQ(looper->ticks, 3);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        void Update() override {
            if (SceneObject* v = victim.Get()) {
                Destroy(v);
                // The Ref still resolves right after Destroy, so this notes "still there"; by the
                // time Step returns it reads as empty.
                Journal().push_back(victim ? "still there" : "gone");
            }
        }
    };
    SceneObject* victim = SceneObject::Create("victim");
    victim->AddComponent<Recorder>()->label = "v";
    auto* killer = SceneObject::Create("killer")->AddComponent<Killer>();
    killer->victim = victim;
    engine.Step(0.01);
    EXPECT_FALSE(killer->victim);
    auto& j = Journal();
    // A missing entry gives the journal's size, which lies past every real position, so a missing
    // left-hand moment fails its comparison below.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(at("still there"), at("v.OnDisable"));
    // The victim still gets the LateUpdate of the frame in which it was destroyed.
    EXPECT_LT(at("v.LateUpdate"), at("v.OnDisable"));
    EXPECT_LT(at("v.OnDisable"), at("v.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    SceneObject* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Destroy(r);
    engine.Step(0.01);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // Looking the object up by its id shows that it is still alive after its component has gone.
    EXPECT_NE(Object::Resolve(o->Id()), nullptr);
    EXPECT_EQ(Journal().back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    SceneObject* o = SceneObject::Create("o");
    Ref<SceneObject> ref(o);
    Destroy(o, 1.0);
    // 0.9 seconds fall short of the delay of 1.0; the further 0.2 bring the total to 1.1 and pass
    // it.
    engine.StepSeconds(0.9);
    EXPECT_TRUE(ref);
    engine.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, QuitReachesActiveComponents) {
    SceneObject::Create("a")->AddComponent<Recorder>()->label = "a";
    SceneObject* b = SceneObject::Create("b");
    b->AddComponent<Recorder>()->label = "b";
    b->SetActive(false);
    // Removes the set-up entries, b.OnDisable among them, so that what remains comes from Quit.
    Journal().clear();
    engine.Quit();
    EXPECT_EQ(Journal(), (Moments{"a.OnApplicationQuit"}));
}

TEST_F(LifecycleTest, TheRealTimeLoopStepsUntilItsCallerStopsIt) {
    int frames = 0;
    // The callback is asked before a step: it returns true for counts 1 to 5 and false at 6, which
    // gives five frames.
    engine.RunRealTime(0, [&] { return ++frames <= 5; });
    EXPECT_EQ(engine.clock().frameCount, 5u);
    EXPECT_GE(engine.clock().unscaledTime, 0.0);
}

TEST_F(LifecycleTest, OnlyComponentsWithUpdateJoinTheFrameList) {
    // Idle doesn't override Update, so its ten instances stay off the list and the one Recorder
    // makes the size 1.
    struct Idle : Component {};
    for (int i = 0; i < 10; ++i) SceneObject::Create("idle")->AddComponent<Idle>();
    SceneObject::Create("busy")->AddComponent<Recorder>();
    engine.Step(0.01);
    EXPECT_EQ(engine.UpdateListSize(), 1u);
}

}  // namespace
}  // namespace farm::test
