#include "autopilot/FreeRidePlayer.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskGiver.h"
#include "towing/TowController.h"

namespace farm::autopilot {
namespace {
constexpr float kGoalMoved = 0.5f;         // metres a goal must move to count as a new one
constexpr float kWindowPressEvery = 0.5f;  // seconds of real time between presses of one window
constexpr float kGiverTolerance = 1.5f;    // the giver's trigger is 6 m across
const char* const kContinue = "GameCanvas/TaskCompletionMenu/ContinueButton";
const char* const kTryAgain = "GameCanvas/LoseScreen/RestartButton";

const SceneObject* Offered(const SceneObject* o) {
    const Button* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->interactable() && o->activeInHierarchy() ? o : nullptr;
}
}  // namespace

void FreeRidePlayer::Say(std::string what) {
    if (what == _doing) return;
    _doing = std::move(what);
    Log::Info("autopilot: " + _doing);
}

bool FreeRidePlayer::BeforeFrame(VehicleController& vehicle, float dt) {
    FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>();
    if (!freeRide || PlayerData::GetGameRegime() != GameRegime::Free) return false;
    if (Time::timeScale() == 0) return PressOffered(dt);
    const Task* task = freeRide->CurrentTask();
    if (!task) {
        // The nearest giver that offers its task to this vehicle (its marker shows), kept
        // while it offers it.
        const auto offers = [](const TaskGiver* giver) {
            const SceneObject* marker = giver ? giver->activeMarker.Get() : nullptr;
            return marker && marker->activeInHierarchy();
        };
        const Vector2 at = Flat(vehicle.transform()->position());
        TaskGiver* best = offers(_giver.Get()) ? _giver.Get() : nullptr;
        for (const Ref<TaskGiver>& g : freeRide->taskGivers) {
            TaskGiver* giver = g.Get();
            if (_giver && best == _giver.Get()) break;
            if (!offers(giver)) continue;
            if (!best || glm::distance(Flat(giver->transform()->position()), at) <
                             glm::distance(Flat(best->transform()->position()), at))
                best = giver;
        }
        _giver = best;
        if (!best) {
            Say("no task on offer");
            _hasGoal = false;
            _pilot.Hold();
            _pilot.BeforeFrame(dt);
            return true;
        }
        DriveTo(best->transform()->position(), kGiverTolerance,
                ("driving to the giver " + best->name()).c_str());
        _pilot.BeforeFrame(dt);
        return true;
    }
    // A tow task: the tow steps fetch the car first.
    if (const TowController* tow = vehicle.GetComponent<TowController>(); tow && !vehicle.coupled) {
        _hasGoal = false;
        return false;
    }
    if (task->radius <= 0) return false;
    DriveTo(freeRide->transform()->position(), std::max(1.0f, task->radius * 0.7f), "following the arrow");
    _pilot.BeforeFrame(dt);
    return true;
}

void FreeRidePlayer::DriveTo(const Vector3& goal, float tolerance, const char* what) {
    const bool same = _hasGoal && glm::distance(Flat(goal), Flat(_goal)) < kGoalMoved;
    // Left idle by someone else's steps (the tow), or given up: plan again.
    if (same && _pilot.state() != AutopilotState::Idle && _pilot.state() != AutopilotState::Failed) return;
    _hasGoal = true;
    _goal = goal;
    _pilot.DriveTo(goal, tolerance);
    char where[96];
    std::snprintf(where, sizeof where, "%s at (%.0f, %.0f)", what, goal.x, goal.z);
    Say(where);
}

// The task's text with its Go button, the completion window's Continue, or the lose window's Try
// again: one press, as a person reads and taps on; the wheel is left alone while the game stands.
bool FreeRidePlayer::PressOffered(float dt) {
    _pilot.hands().Drive(DriveCommand::Hold());
    _sincePress += dt > 0 ? dt : 1.0f / 60;
    if (_sincePress < kWindowPressEvery) return true;
    const FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>();
    const SceneObject* button = freeRide ? Offered(freeRide->startButton.Get()) : nullptr;
    if (!button) button = Offered(FindObject(kContinue));
    if (!button) button = Offered(FindObject(kTryAgain));
    if (!button) return false;
    _sincePress = 0;
    _hasGoal = false;
    Say("pressing " + button->name());
    _pilot.hands().Click(*button);
    return true;
}

}  // namespace farm::autopilot
