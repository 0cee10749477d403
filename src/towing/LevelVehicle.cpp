#include "towing/LevelVehicle.h"

#include "game/CarView.h"
#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "state/PlayerData.h"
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

}  // namespace farm
