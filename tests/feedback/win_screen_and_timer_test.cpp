// The countdown of timed levels and the win window's count-up, on their own.

#include <gtest/gtest.h>

#include "TestSandbox.h"
#include "feedback/Timer.h"
#include "feedback/WinScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// The time scale is static and the win screen leaves it at 0, so the destructor sets it back to 1
// for the next test. The sandbox is declared before the engine and is therefore built first and
// destroyed last.
class FrameTest : public ::testing::Test {
protected:
    ~FrameTest() override { Time::SetTimeScale(1); }
    test::TestSandbox sandbox;
    Engine engine;
};

class TimerTest : public FrameTest {
protected:
    // levels and time are parallel lists: the entry at the same index gives that level's seconds.
    // They are filled after AddComponent, before the first step in which the timer picks its
    // entry. The connection is kept in the fixture beside the counter that its callback
    // increments.
    Timer* MakeTimer(std::vector<int> levels, std::vector<float> seconds) {
        SceneObject* panel = SceneObject::Create("CountdownPanel");
        text = SceneObject::Create("Time", panel->transform())->AddComponent<Text>();
        Timer* timer = panel->AddComponent<Timer>();
        timer->timerText = text;
        timer->timerObj = panel;
        timer->levels = std::move(levels);
        timer->time = std::move(seconds);
        held += timer->TimeRunOut.Add([this] { ++runOuts; });
        return timer;
    }
    Text* text = nullptr;
    int runOuts = 0;
    Connections held;
};

// Level 7 is at index 1, so the countdown starts from 90.5 and shows whole seconds, 01:30. After
// 30 ticks 60.5 is left (01:00), after 90 ticks 0.5 (00:00), and the 91st tick goes below zero and
// fires the event.
TEST_F(TimerTest, NinetyAndAHalfSecondsTickDownFrom0130AndRunOutAfter91Ticks) {
    PlayerData::missionLevel = 7;
    Timer* timer = MakeTimer({3, 7}, {20, 90.5f});
    engine.Step(1.0 / 60);  // first frame
    ASSERT_TRUE(timer->timerActive);
    EXPECT_EQ(text->text, "01:30");
    std::vector<std::string> shown{text->text};
    const double start = Time::time();
    // The bound of 12000 frames, 200 s, ends the loop if the event never comes. Only changes of
    // the text are recorded, so the list holds one entry per shown second.
    for (int frame = 0; runOuts == 0 && frame < 60 * 200; ++frame) {
        engine.Step(1.0 / 60);
        if (shown.back() != text->text) shown.push_back(text->text);
    }
    EXPECT_EQ(runOuts, 1);
    // 91 ticks of a second of game time, each resumed on the first frame past its second.
    EXPECT_GE(Time::time() - start, 90.99);
    EXPECT_LE(Time::time() - start, 91 + 91 / 60.0 + 0.01);
    EXPECT_EQ(shown.size(), 91u) << ::testing::PrintToString(shown);  // 01:30 down to 00:00, each once
    EXPECT_EQ(shown[1], "01:29");
    EXPECT_EQ(shown[30], "01:00");
    EXPECT_EQ(shown.back(), "00:00");
}

// Stepping 25 s goes beyond the 20 s listed for level 3, so a countdown wrongly taken from that
// entry would have fired by then.
TEST_F(TimerTest, ALevelNotInTheTableHidesTheTimerAndCountsNothing) {
    PlayerData::missionLevel = 2;
    Timer* timer = MakeTimer({3}, {20});
    engine.Step(1.0 / 60);
    EXPECT_FALSE(timer->timerActive);
    EXPECT_FALSE(timer->sceneObject()->activeSelf());
    engine.StepSeconds(25);
    EXPECT_EQ(runOuts, 0);
}

// The total is 10 + 5 = 15 s, and the 30 s at scale 0 take nothing from it. After 14.5 s of game
// time 14 ticks have passed and 00:01 is left; the next second brings the 15th tick and the event.
TEST_F(TimerTest, AddedTimeAndPausesLengthenTheCountdown) {
    PlayerData::missionLevel = 3;
    Timer* timer = MakeTimer({3}, {10});
    engine.Step(1.0 / 60);
    timer->AddTime(5);
    Time::SetTimeScale(0);
    engine.StepSeconds(30);  // a window holds the game
    Time::SetTimeScale(1);
    engine.StepSeconds(14.5);
    EXPECT_EQ(runOuts, 0);
    EXPECT_EQ(text->text, "00:01");
    engine.StepSeconds(1);
    EXPECT_EQ(runOuts, 1);
}

class WinScreenTest : public FrameTest {
protected:
    // The window is hidden after it is wired up, so Show itself has to activate it.
    WinScreenTest() {
        SceneObject* window = SceneObject::Create("WinMenu");
        SceneObject* panel = SceneObject::Create("WinPanel", window->transform());
        bonus = SceneObject::Create("Bonus", panel->transform());
        money = SceneObject::Create("Amount", bonus->transform())->AddComponent<Text>();
        screen = window->AddComponent<WinScreen>();
        screen->money = money;
        window->SetActive(false);
    }
    SceneObject* bonus = nullptr;
    Text* money = nullptr;
    WinScreen* screen = nullptr;
};

// Show stops game time, so the count has to run on real time. After 50 frames, 0.83 s, about 208
// of 250 is expected, hence the bounds 150 and 250; a further 0.3 s passes the full second and
// must land on exactly 250.
TEST_F(WinScreenTest, TheFreeRideCountsTheRewardUpInOneSecondOfRealTime) {
    PlayerData::SetGameRegime(GameRegime::Free);
    screen->Show(250);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(screen->sceneObject()->activeSelf());
    EXPECT_EQ(money->text, "0");
    int last = 0;
    for (int frame = 0; frame < 50; ++frame) {
        engine.Step(1.0 / 60);
        const int now = std::stoi(money->text);
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_GT(last, 150);
    EXPECT_LT(last, 250);
    engine.StepSeconds(0.3);
    EXPECT_EQ(money->text, "250");
}

// In a mission the bonus object is hidden and its text disabled, yet the game is stopped just as
// in the free ride.
TEST_F(WinScreenTest, AMissionShowsNoAmount) {
    PlayerData::SetGameRegime(GameRegime::Missions);
    screen->Show(250);
    EXPECT_FALSE(bonus->activeSelf());
    EXPECT_FALSE(money->enabled());
    EXPECT_EQ(Time::timeScale(), 0);
}

}  // namespace
}  // namespace farm
