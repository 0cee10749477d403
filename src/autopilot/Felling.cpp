#include "autopilot/Felling.h"

#include <cmath>

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/vehicle/VehicleController.h"
#include "session/Session.h"
#include "tasks/TaskController.h"
#include "towing/ObjectBreaker.h"
#include "towing/WinchLogic.h"

namespace farm::autopilot {
namespace {
constexpr float kStandOff = 14.0f;  // metres from the tree the rear axle stops at, short of the crane's reach
constexpr float kTapHeight = 3.0f;  // up the trunk, where its rope zone is, clear of the vehicle
constexpr float kBetweenPresses = 0.5f;  // seconds, for a window or a button to answer
constexpr int kMissesBeforeAnotherTree = 3;

bool Standing(const SceneObject* tree) {
    return tree && tree->activeInHierarchy() && !tree->GetComponent<Rigidbody>();
}
}  // namespace

void Felling::Say(std::string what) {
    if (what == _doing) return;
    _doing = std::move(what);
    Log::Info("autopilot: " + _doing);
}

bool Felling::Wanted(const VehicleController& vehicle, const WinchLogic*& winch) {
    if (_ringSeen || !vehicle.transform()->Find("PlayerWinch")) return false;
    winch = FindObjectOfType<WinchLogic>();
    if (!winch || !winch->isActiveAndEnabled()) return false;
    const TaskController* tasks = Session::Controller<TaskController>();
    const Transform* target = tasks ? tasks->currentTask.position.Get() : nullptr;
    // The ring is (or was: a route's stop goes once passed) there: nothing to fell for.
    if (!target || target->sceneObject()->activeInHierarchy()) _ringSeen = true;
    return !_ringSeen;
}

bool Felling::BeforeFrame(VehicleController& vehicle, float dt) {
    const WinchLogic* winch = nullptr;
    if (!Wanted(vehicle, winch)) {
        if (_step != Step::Choose) {
            // Done (or no longer asked for): hands off the PULL button, the wheel left free.
            _pilot.hands().PointAway();
            _pilot.Hold();
        }
        _step = Step::Choose;
        return false;
    }
    if (_step != Step::Choose && _step != Step::Creep && !Standing(_tree.Get())) _step = Step::Choose;
    switch (_step) {
        case Step::Choose:
            Choose(vehicle);
            break;
        case Step::Approach:
            Approach();
            break;
        case Step::Hook:
            Hook(*winch, vehicle, dt);
            return true;
        case Step::Tap:
            Tap(*winch);
            return true;
        case Step::Pull:
            Pull(*winch);
            return true;
        case Step::Creep:
            Creep();
            break;
    }
    _pilot.BeforeFrame(dt);
    return true;
}

void Felling::Choose(const VehicleController& vehicle) {
    const Vector2 at = Flat(vehicle.transform()->position());
    SceneObject* best = nullptr;
    for (SceneObject* tree : FindGameObjectsWithTag(ObjectBreaker::kTreeTag))
        if (Standing(tree) && (!best || glm::distance(Flat(tree->transform()->position()), at) <
                                            glm::distance(Flat(best->transform()->position()), at)))
            best = tree;
    _tree = best;
    _goalSet = false;
    _misses = 0;
    if (!best) {
        Say("no tree left standing");
        _pilot.Hold();
        return;
    }
    _from = at;
    _step = Step::Approach;
    Approach();
}

// In front of the tree on the line from where the vehicle is, so that it arrives facing it.
void Felling::Approach() {
    const Vector2 tree = Flat(_tree->transform()->position());
    if (!_goalSet) {
        const Vector2 towards = Normalized(tree - _from);
        _pilot.DriveTo(Lift(tree - towards * kStandOff), 1.5f);
        _goalSet = true;
        Say("driving up to " + _tree->parent()->name());
    }
    if (_pilot.state() == AutopilotState::Arrived || _pilot.state() == AutopilotState::Failed) {
        _step = Step::Hook;
        _wait = 0;
    }
}

void Felling::Hook(const WinchLogic& winch, const VehicleController& vehicle, float dt) {
    _pilot.hands().Drive(DriveCommand::Hold());
    _wait += dt;
    if (_wait < kBetweenPresses || std::abs(vehicle.speed()) > 1.0f) return;
    const Button* hook = winch.stopButton.Get();
    if (!hook || !hook->sceneObject()->activeInHierarchy()) return;
    Say("pressing HOOK");
    _pilot.hands().Click(*hook->sceneObject());
    _step = Step::Tap;
}

void Felling::Tap(const WinchLogic& winch) {
    _pilot.hands().Drive(DriveCommand::Hold());
    const Camera* camera = Camera::main();
    if (winch.Attached()) {
        _step = Step::Pull;
        return;
    }
    if (!camera || ++_misses > kMissesBeforeAnotherTree) {
        // Out of reach or out of sight: closer, or another tree.
        _step = Step::Choose;
        return;
    }
    const Vector3 trunk = _tree->transform()->position() + Vector3(0, kTapHeight, 0);
    const Vector3 screen = camera->WorldToScreenPoint(trunk);
    Say("tapping " + _tree->parent()->name());
    _pilot.hands().Tap({screen.x, screen.y});
}

// PULL acts while the pointer is on it; the winch lets go by itself 3 m from the hook.
void Felling::Pull(const WinchLogic& winch) {
    _pilot.hands().Release();
    const EventTrigger* pull = winch.dragButton.Get();
    if (!winch.Attached() || !pull) {
        _pilot.hands().PointAway();
        _step = Step::Creep;
        _goalSet = false;
        return;
    }
    Say("holding PULL");
    _pilot.hands().PointAt(*pull->sceneObject());
}

// Winched up short of the tree: drive into it until the crane's reach takes it.
void Felling::Creep() {
    if (!Standing(_tree.Get())) {
        _step = Step::Choose;
        return;
    }
    if (!_goalSet) {
        _pilot.DriveTo(_tree->transform()->position(), 2.0f);
        _goalSet = true;
        Say("creeping up to the tree");
    }
    if (_pilot.state() == AutopilotState::Failed || _pilot.state() == AutopilotState::Arrived)
        _step = Step::Hook;
}

}  // namespace farm::autopilot
