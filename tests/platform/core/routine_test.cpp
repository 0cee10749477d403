/*
 * Checks how coroutine routines start, wait, nest and end. Host's routines append to steps as they
 * pass each stage, and tests advance the engine by frames or seconds and compare the record.
 * StartRoutine runs a routine up to its first wait, so the first entries are there before any
 * frame; later ones appear as engine steps resume it. A routine ends by finishing, by being
 * stopped, by throwing, or together with its component.
 */
#include "CoreFixture.h"
#include "platform/core/Time.h"

namespace farm::test {
namespace {

class RoutineTest : public CoreTest {
protected:
    struct Host : Component {
        std::vector<std::string> steps;
        Routine Timed(double seconds, std::string tag) {
            steps.push_back(tag + " start");
            co_await Wait::Seconds(seconds);
            steps.push_back(tag + " done");
        }
        Routine RealTimed(double seconds) {
            co_await Wait::RealSeconds(seconds);
            steps.push_back("real done");
        }
        Routine Inner() {
            steps.push_back("inner start");
            co_await Wait::Frames(2);
            steps.push_back("inner end");
        }
        Routine Outer() {
            steps.push_back("outer start");
            co_await Inner();
            steps.push_back("outer end");
        }
        Routine StopsItself() {
            steps.push_back("before stop");
            // The routine is running when it stops itself, so it can't be destroyed on the spot.
            // The stop takes hold once it waits, which is why the last entry is never added.
            StopRoutine("self");
            steps.push_back("after stop, same step");
            co_await Wait::NextFrame();
            steps.push_back("never");
        }
    };

    // The base class is built before this initialiser runs, so the engine already exists when the
    // host is created.
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    host->StartRoutine(host->Timed(1, "a"));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a start"}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtScaleZeroWhileRealTimeWaitsGoOn) {
    host->StartRoutine(host->Timed(1, "game"));
    host->StartRoutine(host->RealTimed(1));
    Time::SetTimeScale(0);
    engine.StepSeconds(2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"game start", "real done"}));
    // No game time passed at scale zero, so the wait still has its full second to go, and 1.05
    // seconds cover it.
    Time::SetTimeScale(1);
    engine.StepSeconds(1.05);
    EXPECT_EQ(host->steps.back(), "game done");
}

TEST_F(RoutineTest, WaitsEndWithinAFrameOfTheirTime) {
    struct Case {
        double seconds;
        // Seconds times 60, so 0.5 gives 30 and 2.5 gives 150; a wait of zero is listed as one
        // frame.
        int framesBefore;  // at 60 frames a second
    };
    for (Case c : {Case{0, 1}, Case{0.5, 30}, Case{1, 60}, Case{2.5, 150}}) {
        host->steps.clear();
        host->StartRoutine(host->Timed(c.seconds, "t"));
        int frames = 0;
        // The second entry is "t done". The limit of 1000 frames keeps a wait that never ends from
        // hanging the test.
        while (host->steps.size() < 2 && frames < 1000) {
            engine.Step(1.0 / 60.0);
            ++frames;
        }
        // 1/60 has no exact binary form, so the summed time may land just short of the target and
        // cost one more frame.
        EXPECT_NEAR(frames, c.framesBefore, 1) << c.seconds << " s";
    }
}

TEST_F(RoutineTest, StopByNameEndsOnlyThatName) {
    host->StartRoutine(host->Timed(1, "a"), "a");
    host->StartRoutine(host->Timed(1, "b"), "b");
    host->StopRoutine("a");
    EXPECT_FALSE(host->IsRoutineRunning("a"));
    EXPECT_TRUE(host->IsRoutineRunning("b"));
    engine.StepSeconds(1.1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a start", "b start", "b done"}));
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponent) {
    host->StartRoutine(host->Timed(1, "a"), "a");
    // Started without a name, to show that StopAllRoutines reaches such routines too.
    host->StartRoutine(host->Timed(1, "b"));
    host->StopAllRoutines();
    engine.StepSeconds(1.1);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
    // These are the two start entries; neither routine came to its "done".
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepThenEnds) {
    host->StartRoutine(host->StopsItself(), "self");
    engine.StepFrames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"before stop", "after stop, same step"}));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInPlace) {
    host->StartRoutine(host->Outer(), "outer");
    engine.StepFrames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"outer start", "inner start"}));
    // Frames(2) ends on this second frame, and the outer routine goes on within it, so no extra
    // frame passes between "inner end" and "outer end".
    engine.StepFrames(1);
    EXPECT_EQ(host->steps.back(), "outer end");
    EXPECT_FALSE(host->IsRoutineRunning("outer"));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheInnerOne) {
    host->StartRoutine(host->Outer(), "outer");
    // The outer routine is suspended inside Inner here. If the inner one lived on, "inner end"
    // would appear within the three frames below.
    host->StopRoutine("outer");
    engine.StepFrames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"outer start", "inner start"}));
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponent) {
    host->StartRoutine(host->Timed(1, "a"));
    Destroy(host->sceneObject());
    // 1.5 seconds outlast the wait, so a surviving routine would have resumed and written to a
    // host that is gone.
    engine.StepSeconds(1.5);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    host->sceneObject()->SetActive(false);
    // Calling Timed creates the coroutine without running its body, so a refused start leaves
    // steps empty.
    EXPECT_FALSE(host->StartRoutine(host->Timed(1, "a"), "a"));
    EXPECT_TRUE(host->steps.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Routine 'a' couldn't be started because the object 'host' is inactive"));
}

TEST_F(RoutineTest, InvokeCallsAfterGameTime) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.5f, "later");
    // A delayed call goes by its name like a routine and counts as running until it has fired.
    EXPECT_TRUE(host->IsRoutineRunning("later"));
    engine.StepSeconds(0.4);
    EXPECT_EQ(calls, 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterAPhysicsStep) {
    struct Stepper : Component {
        int fixedSteps = 0;
        // -1 tells a routine that never resumed from one that resumed before any fixed step, which
        // would store 0.
        int seenAtResume = -1;
        void FixedUpdate() override { ++fixedSteps; }
        Routine AfterStep() {
            co_await Wait::NextFixedStep();
            seenAtResume = fixedSteps;
        }
    };
    auto* s = SceneObject::Create("s")->AddComponent<Stepper>();
    s->StartRoutine(s->AfterStep());
    engine.Step(0.02);
    EXPECT_EQ(s->seenAtResume, 1);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    struct Thrower : Component {
        Routine Boom() {
            co_await Wait::NextFrame();
            // Thrown while the engine resumes the routine, not inside StartRoutine, so it has to
            // be caught there or it would escape from StepFrames.
            throw std::runtime_error("bad data");
        }
    };
    auto* t = SceneObject::Create("t")->AddComponent<Thrower>();
    t->StartRoutine(t->Boom(), "boom");
    engine.StepFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine 'boom' ended by an exception: bad data"));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

}  // namespace
}  // namespace farm::test
