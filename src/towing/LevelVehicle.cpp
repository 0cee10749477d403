#include "towing/LevelVehicle.h"

#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "session/CarView.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"

namespace farm {

void LevelVehicle::Start() {
    GameManager* gm = GameManager::instance;
    CarView* view = GetComponent<CarView>();
    if (!gm || !view) {
        Log::Warning("LevelVehicle on '" + name() + "' needs a game controller and a CarView");
        return;
    }
    if (PlayerData::GetGameRegime() != GameRegime::Missions) return;
    Transform* start = nullptr;
    if (TaskController* missions = gm->taskController.Get())
        start = missions->currentTask.startPosition.Get();
    if (start) transform()->SetPositionAndRotation(start->position(), start->rotation());
    gm->DriveLevelVehicle(*view);
}

void LevelVehicle::OnEnable() {
    GameManager* gm = GameManager::instance;
    CarView* view = GetComponent<CarView>();
    if (!gm || !view || PlayerData::GetGameRegime() != GameRegime::Free) return;
    CarView* driven = gm->playerCar();
    if (!driven || driven == view) return;
    const FreeRideTaskController* freeRide = gm->freeRideTaskController.Get();
    const Task* task = freeRide ? freeRide->CurrentTask() : nullptr;
    if (Transform* start = task ? task->startPosition.Get() : nullptr)
        transform()->SetPositionAndRotation(start->position(), start->rotation());
    _handedOver = driven;
    gm->DriveLevelVehicle(*view);
}

void LevelVehicle::OnDisable() {
    GameManager* gm = GameManager::instance;
    CarView* back = _handedOver.Get();
    _handedOver = nullptr;
    if (!gm || !back || gm->playerCar() != GetComponent<CarView>()) return;
    gm->DriveLevelVehicle(*back);
}

}  // namespace farm
