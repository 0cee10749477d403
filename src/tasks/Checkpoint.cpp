/*
 * Reacts to the player driving into trigger volumes: a checkpoint hands over to the next one in
 * its chain, and a finish reports to the controller of the running game mode.
 */
#include "tasks/Checkpoint.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

TaskController* Missions() {
    return Session::Controller<TaskController>();
}

}  // namespace

void Checkpoint::Describe(Fields<Checkpoint>& f) {
    f("newTarget", &Checkpoint::newTarget)("reached", &Checkpoint::reached);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player") || reached) return;
    // Set first, so entering again cannot advance the chain twice.
    reached = true;
    TaskController* missions = Missions();
    Transform* next = newTarget.Get();
    // The last checkpoint has no successor: it hides the arrow and stays active itself.
    if (!next) {
        if (missions && missions->arrow) missions->arrow->sceneObject()->SetActive(false);
        return;
    }
    if (missions) missions->SetNewTarget(*next);
    next->sceneObject()->SetActive(true);
    sceneObject()->SetActive(false);
}

void FinishMission::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Every regime other than missions reports to the free-ride controller, if there is one.
    if (PlayerData::GetGameRegime() == GameRegime::Missions) {
        if (TaskController* missions = Missions()) missions->FinishReached();
        return;
    }
    if (FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>())
        freeRide->FinishReached();
}

}  // namespace farm
