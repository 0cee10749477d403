#include "tasks/TaskGiver.h"

#include "platform/core/RandomSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "session/CarView.h"
#include "session/Session.h"
#include "state/PlayerCar.h"
#include "state/PlayerData.h"

namespace farm {
void TaskGiver::Describe(Fields<TaskGiver>& f) {
    f("task", &TaskGiver::task)("chooseRandomly", &TaskGiver::chooseRandomly);
    f("randomMissionContainer", &TaskGiver::randomMissionContainer)("activeMarker", &TaskGiver::activeMarker);
}

bool TaskGiver::Drives(CarType kind) {
    // The vehicle being driven; the player's record of the current car before one is chosen.
    if (Session* session = Session::Current())
        if (const CarView* car = session->car()) return car->type == kind;
    PlayerData* pd = PlayerData::instance;
    PlayerCar* car = pd ? pd->GetCurrentCar() : nullptr;
    return car && car->type == kind;
}

std::size_t TaskGiver::PickIndex(std::size_t count, std::mt19937& random) {
    if (count < 2) return 0;
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

void TaskGiver::PickRandomTask() {
    if (randomMissionContainer.empty()) return;
    task = randomMissionContainer[PickIndex(randomMissionContainer.size(), RandomSource::Current())];
}

double TaskGiver::BlockSecondsLeft() const {
    if (!_unblocking) return 0;
    const double left = _unblockAt - Time::time();
    return left > 0 ? left : 0;
}

void TaskGiver::Start() {
    if (chooseRandomly) PickRandomTask();
    _blocked = false;
    // Every free-ride giver keeps where its task's objects start, also one for a vehicle other
    // than the first: the player may change vehicles and take its task later, and a towed car
    // must go back to wait for the next tow.
    const bool freeRide = PlayerData::GetGameRegime() == GameRegime::Free;
    if (freeRide) CachePlacements();
    if (!freeRide || !Drives(task.carType)) sceneObject()->SetActive(false);
    if (SceneObject* marker = activeMarker.Get()) marker->SetActive(true);
}

void TaskGiver::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player") || _blocked) return;
    TaskCanBeStarted.Invoke(this);
    // Its marker goes only with a task taken: a refused start leaves the giver on offer.
    if (SceneObject* marker = activeMarker.Get(); marker && _blocked) marker->SetActive(false);
}

void TaskGiver::ResetTask() {
    _unblocking = true;
    _unblockAt = Time::time() + kBlockSeconds;
    if (sceneObject()->activeInHierarchy()) StartRoutine(Unblock(kBlockSeconds), "Unblock");
    RestorePlacements();
}

void TaskGiver::OnEnable() {
    // Switching the giver off while another vehicle's task runs stops its routines; the wait goes
    // on from where game time stands.
    if (_unblocking && !IsRoutineRunning("Unblock")) StartRoutine(Unblock(BlockSecondsLeft()), "Unblock");
}

Routine TaskGiver::Unblock(double seconds) {
    co_await Wait::Seconds(seconds);
    _unblocking = false;
    _blocked = false;
    if (chooseRandomly) PickRandomTask();
    if (SceneObject* marker = activeMarker.Get()) marker->SetActive(true);
}

void TaskGiver::CachePlacements() {
    _placements.clear();
    for (const Ref<SceneObject>& object : task.setObjectsActiveForTask.objects) {
        const SceneObject* o = object.Get();
        _placements.push_back(o ? Placement{o->transform()->position(), o->transform()->rotation()}
                                : Placement{Vector3(0, 0, 0), Quaternion()});
    }
}

void TaskGiver::RestorePlacements() const {
    // A giver that has since picked another task puts back only as many objects as it cached.
    const std::vector<Ref<SceneObject>>& objects = task.setObjectsActiveForTask.objects;
    for (std::size_t i = 0; i < _placements.size() && i < objects.size(); ++i)
        if (SceneObject* o = objects[i].Get())
            o->transform()->SetPositionAndRotation(_placements[i].position, _placements[i].rotation);
}

}  // namespace farm
