/*
 * Runs the countdown of a timed mission level. Start looks the current level up in `levels`, takes
 * the seconds at the same index in `time` and starts the CountDown routine, which lowers
 * `residualTime` once a second and fires TimeRunOut at the end. OnTimeRunOut then either hides the
 * timer or ends the game, depending on whether MissionCompleted came first.
 */
#include "feedback/Timer.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {

void Timer::Describe(Fields<Timer>& f) {
    f("timerText", &Timer::timerText)("timerObj", &Timer::timerObj)("levels", &Timer::levels)("time",
                                                                                              &Timer::time);
    f.Action("AddTime", &Timer::AddTime);
}

void Timer::Start() {
    auto show = [this](bool shown) {
        if (Text* text = timerText.Get()) text->sceneObject()->SetActive(shown);
        if (SceneObject* panel = timerObj.Get()) panel->SetActive(shown);
    };
    // Hidden by default, so a level missing from the table shows no timer.
    show(false);
    timerActive = false;
    int found = -1;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != PlayerData::missionLevel) continue;
        show(true);
        timerActive = true;
        // Releasing first keeps a level listed twice from subscribing twice, which would handle
        // the end of time twice. The last matching index wins.
        connections.Release(TimeRunOut);
        connections += TimeRunOut.Add(this, &Timer::OnTimeRunOut);
        found = static_cast<int>(i);
    }
    if (found >= 0) {
        if (static_cast<size_t>(found) < time.size())
            StartCountDown(time[static_cast<size_t>(found)]);
        else
            Log::Error("Timer has no time for level " + std::to_string(levels[static_cast<size_t>(found)]));
    }
    if (TaskController* missions = Session::Controller<TaskController>())
        connections += missions->MissionCompleted.Add(this, &Timer::PlayerCompletedMission);
}

void Timer::StartCountDown(float seconds) {
    residualTime = seconds;
    UpdateText();
    // The old routine must stop first, or two would take seconds off the same `residualTime`.
    StopRoutine("CountDown");
    StartRoutine(CountDown(), "CountDown");
}

void Timer::AddTime(float amountOfTime) {
    residualTime += amountOfTime;
}

Routine Timer::CountDown() {
    // The time is checked after each full second: 2.5 goes to 1.5, 0.5 and then 0, so it runs out
    // after three ticks. Zero or less fires at once.
    while (residualTime > 0) {
        co_await Wait::Seconds(1);
        residualTime -= 1;
        UpdateText();
    }
    TimeRunOut.Invoke();
}

void Timer::UpdateText() {
    if (residualTime < 0) residualTime = 0;
    Text* text = timerText.Get();
    if (!text) return;
    // Fractions are cut off, so 90.7 shows as 01:30.
    const int seconds = static_cast<int>(residualTime);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d:%02d", seconds / 60 % 60, seconds % 60);
    text->text = shown;
}

void Timer::PlayerCompletedMission() {
    _missionComplete = true;
}

void Timer::OnTimeRunOut() {
    if (_missionComplete) {
        sceneObject()->SetActive(false);
        return;
    }
    if (GameControls* game = Session::Game()) game->GameOver("The time ran out.");
}

}  // namespace farm
