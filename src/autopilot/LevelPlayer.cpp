#include "autopilot/LevelPlayer.h"

#include <algorithm>
#include <cstdio>

#include "autopilot/FieldWork.h"
#include "fields/Field.h"
#include "game/CarView.h"
#include "game/GameManager.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "tasks/TaskController.h"

namespace farm::autopilot {
namespace {
constexpr float kGoalMoved = 0.5f;     // metres the target must move to count as a new one
constexpr float kPressEvery = 1.0f;    // seconds between presses of a button that stays offered
constexpr int kTriesBeforeRescue = 2;  // times the autopilot gives up on one goal before it calls the rescue
}  // namespace

LevelPlayer::LevelPlayer(InputSystem& input) : _pilot(input) {}

void LevelPlayer::Say(std::string what) {
    if (what == _doing) return;
    _doing = std::move(what);
    Log::Info("autopilot: " + _doing);
}

bool LevelPlayer::FollowTarget() {
    const TaskController* tasks = GameManager::instance->taskController.Get();
    if (!tasks || tasks->currentTask.radius <= 0) return false;
    const Vector3 target = tasks->transform()->position();
    const bool sameGoal = _hasGoal && glm::distance(Flat(target), Flat(_goal)) < kGoalMoved;
    if (sameGoal && _pilot.state() != AutopilotState::Failed) return true;
    // Given up on the same goal again and again: stuck for good. Call the rescue, as a person would.
    _failures = sameGoal ? _failures + 1 : 0;
    if (_failures >= kTriesBeforeRescue) {
        _failures = 0;
        _rescuing = true;
        return true;
    }
    _hasGoal = true;
    _goal = target;
    // Well inside the zone, whose trigger reaches `radius` round the target; the target itself may
    // stand in a building (a service point's zone round its station).
    const float tolerance = std::max(1.0f, tasks->currentTask.radius * 0.7f);
    _pilot.DriveTo(target, tolerance);
    char where[64];
    std::snprintf(where, sizeof where, "driving to the target at (%.0f, %.0f)", target.x, target.z);
    Say(where);
    return true;
}

void LevelPlayer::BeforeFrame(float dt) {
    GameManager* game = GameManager::instance;
    const CarView* car = game ? game->playerCar.Get() : nullptr;
    VehicleController* vehicle = car ? car->GetComponent<VehicleController>() : nullptr;
    _pilot.SetVehicle(vehicle);
    if (!vehicle) {
        _pilot.hands().Release();
        return;
    }
    if (Time::timeScale() == 0) {
        // A window is open (won, lost, paused): hands off until it closes.
        _pilot.hands().Drive(DriveCommand::Hold());
        return;
    }
    if (_rescuing) {
        CallRescue();
        return;
    }
    if (!WorkField(*game, *vehicle) && !FollowTarget()) {
        Say("nothing to do");
        _pilot.Hold();
    }
    if (const SceneObject* button = WantedButton(*game)) {
        PressWhenStopped(*button, *vehicle, dt);
        return;
    }
    _pilot.BeforeFrame(dt);
}

void LevelPlayer::CallRescue() {
    _pilot.hands().Drive(DriveCommand::Hold());
    // The rescue window's call button once the window is open, else the button that opens it:
    // one click a frame, as the window comes up between them.
    const auto shown = [](const char* path) -> const SceneObject* {
        const SceneObject* o = FindObject(path);
        const Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->interactable() ? o : nullptr;
    };
    if (const SceneObject* call = shown("GameCanvas/RescueWindow/CallButton")) {
        Say("calling the rescue");
        _pilot.hands().Click(*call);
    } else if (const SceneObject* open = shown("GameCanvas/RescueOpenButton"); open && !_rescueOpened) {
        Say("opening the rescue window");
        _pilot.hands().Click(*open);
        _rescueOpened = true;
        return;
    }
    // Called, or no rescue to be had (none offered, or not enough gold): drive on from wherever
    // the vehicle is now.
    _rescuing = false;
    _rescueOpened = false;
    _hasGoal = false;
    _pilot.Hold();
}

bool LevelPlayer::WorkField(const GameManager& game, const VehicleController& vehicle) {
    const TaskController* tasks = game.taskController.Get();
    if (!tasks || tasks->currentTask.actionRequired != ItemType::Harvest) return false;
    if (_working && _pilot.state() != AutopilotState::Arrived && _pilot.state() != AutopilotState::Failed)
        return true;
    // The field at the level's target (else the one nearest the vehicle), over and over until it counts.
    const Vector2 near = Flat(tasks->currentTask.radius > 0 ? tasks->transform()->position()
                                                            : vehicle.transform()->position());
    const Field* best = nullptr;
    for (const Field* f : FindObjectsOfType<Field>())
        if (!best || glm::distance(Flat(f->transform()->position()), near) <
                         glm::distance(Flat(best->transform()->position()), near))
            best = f;
    if (!best) return false;
    VehicleState seen;
    Tool tool;
    if (!ReadVehicle(vehicle, seen) || !ToolOf(vehicle, seen, tool)) tool = {4.0f, 0.0f};
    _pilot.Cover(AreaOf(*best), tool.width, tool.ahead);
    _working = true;
    char what[96];
    std::snprintf(what, sizeof what, "working %s in passes of %.1f m", best->name().c_str(), tool.width);
    Say(what);
    return true;
}

const SceneObject* LevelPlayer::WantedButton(const GameManager& game) const {
    // Only the service the level asks for: driving past a filling station on the way costs no gold.
    const TaskController* tasks = game.taskController.Get();
    if (!tasks) return nullptr;
    const ItemType wanted = tasks->currentTask.actionRequired;
    const SceneObject* object = wanted == ItemType::Refuel     ? game.interactionButtonGO.Get()
                                : wanted == ItemType::Repaired ? game.interactionRepairButtonGO.Get()
                                                               : nullptr;
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && object->activeInHierarchy() && button->interactable() ? object : nullptr;
}

void LevelPlayer::PressWhenStopped(const SceneObject& button, const VehicleController& vehicle, float dt) {
    // The service point offers its button (refill, repair): stop, press it, as a person does,
    // and again now and then while it stays.
    _pilot.hands().Drive(DriveCommand::Hold());
    _sincePress += dt;
    if (_sincePress < kPressEvery || std::abs(vehicle.speed()) > 1.0f) return;  // km/h
    Say("pressing " + button.name());
    _pilot.hands().Click(button);
    _sincePress = 0;
}

}  // namespace farm::autopilot
