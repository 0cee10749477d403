#pragma once
// The countdown of timed mission levels. It starts by itself on the levels its table lists and
// ends the game when the time runs out before the mission is completed; once the mission is
// completed, running out only hides the panel. It counts game time, so it stops while paused.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;
class Text;

class Timer : public Component {
public:
    static constexpr std::string_view kTypeName = "Timer";

    Ref<Text> timerText;
    Ref<SceneObject> timerObj;
    float residualTime = 0;  // seconds left
    bool timerActive = false;
    std::vector<int> levels;  // timed mission levels
    std::vector<float> time;  // seconds allowed, by the index in `levels`

    static void Describe(Fields<Timer>& f);

    void StartCountDown(float seconds);
    /// The display follows at the next tick.
    void AddTime(float amountOfTime);

    Event<> TimeRunOut;

    bool missionComplete() const { return _missionComplete; }

    void Start() override;

private:
    Routine CountDown();
    void UpdateText();
    void PlayerCompletedMission();
    void OnTimeRunOut();

    bool _missionComplete = false;
};

}  // namespace farm
