#include "towing/EvacuationFinish.h"

#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"
#include "towing/CarEvacuation.h"
#include "towing/Tow.h"

namespace farm {

void EvacuationFinish::OnTriggerEnter(Collider& other) {
    CheckCar(other);
}

// A car may be let down inside the yard only after it was carried in: keep looking while it stays.
void EvacuationFinish::OnTriggerStay(Collider& other) {
    CheckCar(other);
}

void EvacuationFinish::CheckCar(Collider& other) {
    if (_done || !other.CompareTag(Tow::kCarTag)) return;
    const CarEvacuation* car = other.sceneObject()->GetComponentInParent<CarEvacuation>();
    if (!car || car->State() != EvacuationState::Coupled) return;
    GameManager* gm = GameManager::instance;
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        // A free-ride tow task: the controller ends it once, however long the car stays.
        if (FreeRideTaskController* freeRide = gm ? gm->freeRideTaskController.Get() : nullptr)
            freeRide->FinishReached();
        return;
    }
    if (PlayerData::GetGameRegime() != GameRegime::Missions) return;
    TaskController* missions = gm ? gm->taskController.Get() : nullptr;
    if (!missions) return;
    _done = true;
    missions->CompleteMission();
}

}  // namespace farm
