#include "autopilot/LevelPlayer.h"

#include <algorithm>
#include <cstdio>

#include "game/CarView.h"
#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "tasks/TaskController.h"

namespace farm::autopilot {
namespace {
constexpr float kGoalMoved = 0.5f;   // metres the target must move to count as a new one
constexpr float kPressEvery = 1.0f;  // seconds between presses of a button that stays offered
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
    if (_hasGoal && glm::distance(Flat(target), Flat(_goal)) < kGoalMoved &&
        _pilot.state() != AutopilotState::Failed)
        return true;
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
    if (!FollowTarget()) {
        Say("nothing to do");
        _pilot.Hold();
    }
    _pilot.BeforeFrame(dt);
    if (_pilot.state() == AutopilotState::Arrived) PressOfferedButtons(*game, dt);
}

void LevelPlayer::PressOfferedButtons(const GameManager& game, float dt) {
    // Standing at a service point, the screen offers its button (refill, repair): press it, as a
    // person does, and again now and then while it stays.
    _sincePress += dt;
    if (_sincePress < kPressEvery || std::abs(_pilot.seen().speed) > 0.3f) return;
    for (const Ref<SceneObject>& offered : {game.interactionButtonGO, game.interactionRepairButtonGO}) {
        const SceneObject* object = offered.Get();
        const Button* button = object ? object->GetComponent<Button>() : nullptr;
        if (!button || !object->activeInHierarchy() || !button->interactable()) continue;
        Say("pressing " + object->name());
        _pilot.hands().Click(*object);
        _sincePress = 0;
        return;
    }
}

}  // namespace farm::autopilot
