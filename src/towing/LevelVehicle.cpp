/*
 * Puts a special vehicle at its task's start place and makes it the driven one. Missions do this
 * in Start, the free ride in OnEnable, and each returns early in the other regime, so they do not
 * both take over. OnDisable gives control back to the vehicle remembered by OnEnable.
 */
#include "towing/LevelVehicle.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "session/CarView.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"

namespace farm {

void LevelVehicle::Start() {
    GameControls* game = Session::Game();
    CarView* view = GetComponent<CarView>();
    if (!game || !view) {
        Log::Warning("LevelVehicle on '" + name() + "' needs a game controller and a CarView");
        return;
    }
    if (PlayerData::GetGameRegime() != GameRegime::Missions) return;
    Transform* start = nullptr;
    if (TaskController* missions = Session::Controller<TaskController>())
        start = missions->currentTask.startPosition.Get();
    // A task without a start place leaves the vehicle where it stands in the scene.
    if (start) transform()->SetPositionAndRotation(start->position(), start->rotation());
    game->DriveLevelVehicle(*view);
}

void LevelVehicle::OnEnable() {
    GameControls* game = Session::Game();
    CarView* view = GetComponent<CarView>();
    if (!game || !view || PlayerData::GetGameRegime() != GameRegime::Free) return;
    CarView* driven = Session::Current()->car();
    // With no driven vehicle, or this one already driven, there is nobody to hand back to.
    if (!driven || driven == view) return;
    const FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>();
    const Task* task = freeRide ? freeRide->CurrentTask() : nullptr;
    if (Transform* start = task ? task->startPosition.Get() : nullptr)
        transform()->SetPositionAndRotation(start->position(), start->rotation());
    _handedOver = driven;
    game->DriveLevelVehicle(*view);
}

void LevelVehicle::OnDisable() {
    GameControls* game = Session::Game();
    CarView* back = _handedOver.Get();
    // Cleared before the checks, so a later switch-off cannot hand back an old vehicle. Control
    // returns only if this vehicle is still the driven one.
    _handedOver = nullptr;
    if (!game || !back || Session::Current()->car() != GetComponent<CarView>()) return;
    game->DriveLevelVehicle(*back);
}

}  // namespace farm
