#include "towing/EvacuationFinish.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "session/Session.h"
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
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        // A free-ride tow task: the controller ends it once, however long the car stays.
        if (FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>())
            freeRide->FinishReached();
        return;
    }
    if (PlayerData::GetGameRegime() != GameRegime::Missions) return;
    TaskController* missions = Session::Controller<TaskController>();
    if (!missions) return;
    _done = true;
    missions->CompleteMission();
}

}  // namespace farm
