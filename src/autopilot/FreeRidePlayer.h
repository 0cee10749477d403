#pragma once
// Plays the free ride as a person does: drives to the nearest task giver showing its marker for
// the vehicle it has, presses Go on the task's text, follows the arrow to the task's target and,
// once paid, presses Continue and goes on to the next giver. A tow task's car is fetched by the
// level player's tow steps, as in a tow level. It reads the scene and works the input only.

#include <string>

#include "autopilot/Autopilot.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace farm {
class TaskGiver;
class VehicleController;
}  // namespace farm

namespace farm::autopilot {

class FreeRidePlayer {
public:
    explicit FreeRidePlayer(Autopilot& pilot) : _pilot(pilot) {}

    /// Between two frames, before anything else looks at the frame: true while it has the wheel
    /// or the windows. With the game stopped it only presses what the free ride's windows offer.
    bool BeforeFrame(VehicleController& vehicle, float dt);

private:
    bool PressOffered(float dt);
    void DriveTo(const Vector3& goal, float tolerance, const char* what);
    void Say(std::string what);

    Autopilot& _pilot;
    Ref<TaskGiver> _giver;
    bool _hasGoal = false;
    Vector3 _goal{0, 0, 0};
    float _sincePress = 0;
    std::string _doing;
};

}  // namespace farm::autopilot
