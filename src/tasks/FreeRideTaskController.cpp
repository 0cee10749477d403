/*
 * Runs free-ride tasks one at a time, through idle, running and a one-frame ending. Init hooks the
 * givers' TaskCanBeStarted to StartTask and this object's own TaskCompleted to StopMission; a
 * finish or CompleteTask raises TaskCompleted, while a loss goes to EndTask without it. _running
 * and _ending hold the state: EndTask marks the ending, and WindDown clears the task a frame later
 * and brings the givers back. The arrow and the counters belong to the mission controller, and
 * when Init finds none it hooks up nothing.
 */
#include "tasks/FreeRideTaskController.h"

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "services/TolvaAdsManager.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"
#include "tasks/TaskGiver.h"
#include "tasks/TextManager.h"

namespace farm {
namespace {

// Time scales below this count as paused: StopMission resumes at 0 but leaves a game running at 1
// alone.
constexpr float kNearlyStopped = 0.1f;

void ShowInterstitial() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void FreeRideTaskController::Describe(Fields<FreeRideTaskController>& f) {
    f("startButton", &FreeRideTaskController::startButton);
    f.Action("CompleteTask", &FreeRideTaskController::CompleteTask);
}

TaskGiver* FreeRideTaskController::CurrentTaskGiver() const {
    return _currentGiver.Get();
}

void FreeRideTaskController::Init() {
    if (PlayerData::GetGameRegime() != GameRegime::Free) return;
    taskGivers.clear();
    for (TaskGiver* giver : FindObjectsOfType<TaskGiver>(true)) taskGivers.emplace_back(giver);
    TaskController* missions = FindObjectOfType<TaskController>(true);
    taskController = missions;
    if (!missions) {
        Log::Error("There is no \"TaskController\" in FreeRideTaskController Component");
        return;
    }
    if (taskGivers.empty())
        Log::Error("In free ride there is no one who gives tasks, add some \"TaskGiver\" components");
    arrow = missions->arrow;
    SetArrowShown(false);
    for (const Ref<TaskGiver>& giver : taskGivers)
        connections += giver->TaskCanBeStarted.Add(this, &FreeRideTaskController::StartTask);
    connections += TaskCompleted.Add(this, &FreeRideTaskController::StopMission);
    if (Session* session = Session::Current()) {
        connections += session->LevelLost.Add([this](std::string_view) { LoseTask(); }, this);
        connections += session->VehicleChanged.Add(this, &FreeRideTaskController::OnVehicleChanged);
    }
}

void FreeRideTaskController::StartTask(TaskGiver* giver) {
    // A giver serves one kind of vehicle; one left standing for another kind starts nothing.
    if (_running || !giver || !TaskGiver::Drives(giver->task.carType)) return;
    TaskController* missions = taskController.Get();
    if (missions) missions->ResetTaskCounters();
    // Handlers run while _running is still false, so CurrentTask() is null for them; the counters
    // reset above already read 0.
    TaskStarted.Invoke();
    ShowInterstitial();

    _currentTask = giver->task;
    // Must come before UseArrow: FreeRideArrow ends as soon as CurrentTask() is null, and it stays
    // null until this flag is set.
    _running = true;
    _ending = false;
    _currentTask.setObjectsActiveForTask.SetActive(true);
    _currentTask.setObjectsInactiveForTask.SetActive(false);
    _currentGiver = giver;
    giver->SetBlockMission(true);
    // With radius 12 the sphere is enabled, sized to 12 and moved to the task's position, if it
    // has one. With radius 0 the sphere and the arrow are switched off and this object stays where
    // it is.
    const bool zoned = _currentTask.radius != 0;
    if (zoned && missions) missions->UseArrow();

    for (const Ref<TaskGiver>& other : taskGivers) {
        if (!other) continue;
        SetShown(other->activeMarker, false);
        // The giver of the running task loses only its marker; the others leave the map until
        // ShowGiversOfCurrentVehicle brings back those that fit the vehicle.
        if (other.Get() != giver) other->sceneObject()->SetActive(false);
    }

    auto* zone = GetComponent<SphereCollider>();
    if (zone) zone->SetEnabled(zoned);
    SetArrowShown(zoned);
    if (zoned) {
        if (Transform* place = _currentTask.position.Get()) transform()->SetPosition(place->position());
        if (zone) zone->radius = _currentTask.radius;
    }

    if (Session* session = Session::Current()) session->Pause();
    if (TextManager* text = Session::Controller<TextManager>())
        text->ShowText(_currentTask.DescriptionText());
    SetShown(startButton, true);
    // The counters' other listeners (the home store's cargo) stay: in the free ride no completion
    // handler listens, so the counters complete nothing.
}

void FreeRideTaskController::StopMission() {
    // StartTask paused the session, so a task completed while still paused must let time run
    // again. LoseTask skips this step.
    if (Time::timeScale() < kNearlyStopped)
        if (Session* session = Session::Current()) session->Resume();
    EndTask();
}

void FreeRideTaskController::LoseTask() {
    EndTask();
}

void FreeRideTaskController::EndTask() {
    ShowInterstitial();
    // A loss can come while no task runs. _ending then stays false, and WindDown, finding no
    // giver, switches no task objects.
    if (_running) _ending = true;
    StartRoutine(WindDown(), "WindDown");
    if (TaskController* missions = taskController.Get()) missions->StopUseArrow();
    SetArrowShown(false);
}

Routine FreeRideTaskController::WindDown() {
    // The wait keeps _currentTask and _running as they are for the rest of the frame, so
    // TaskCompleted handlers called after StopMission can still read the task, and StartTask
    // refuses a new one meanwhile.
    co_await Wait::NextFrame();
    if (TaskGiver* giver = _currentGiver.Get()) {
        // These sets must be switched before _currentTask is replaced by an empty Task below,
        // whose sets hold no objects.
        _currentTask.setObjectsInactiveAfterTask.SetActive(false);
        _currentTask.setObjectsActiveAfterTask.SetActive(true);
        giver->ResetTask();
        ShowGiversOfCurrentVehicle();
    }
    if (TextManager* text = Session::Controller<TextManager>()) SetShown(text->textObject, false);
    SetShown(startButton, false);
    _currentGiver = nullptr;
    _currentTask = Task{};
    _running = false;
    _ending = false;
    transform()->SetPosition(Vector3(0, 0, 0));
}

void FreeRideTaskController::OnVehicleChanged() {
    if (_running) return;  // the task's end shows the new vehicle's givers
    for (const Ref<TaskGiver>& giver : taskGivers)
        if (TaskGiver* g = giver.Get()) g->sceneObject()->SetActive(TaskGiver::Drives(g->task.carType));
    ShowGiversOfCurrentVehicle();
}

void FreeRideTaskController::ShowGiversOfCurrentVehicle() const {
    for (const Ref<TaskGiver>& giver : taskGivers) {
        TaskGiver* g = giver.Get();
        if (!g) continue;
        // Only the driven vehicle's: one changed during a task leaves the old vehicle's behind.
        g->sceneObject()->SetActive(TaskGiver::Drives(g->task.carType));
        // A blocked giver of the right vehicle kind still returns to the map, but its marker is
        // not switched on here.
        if (!g->BlockMission()) SetShown(g->activeMarker, true);
    }
}

void FreeRideTaskController::CompleteTask() {
    ++_completedTasks;
    TaskCompleted.Invoke();
}

void FreeRideTaskController::FinishReached() {
    // TaskCompleted leads to EndTask, which sets _ending, so a second finish contact before
    // WindDown has run is not counted again.
    if (!_running || _ending) return;
    ++_completedTasks;
    TaskCompleted.Invoke();
}

// FreeRideArrow reads this object's position anew each frame, so moving the object is enough to
// redirect the arrow; the sphere collider sits on the same object and moves along.
void FreeRideTaskController::SetNewTarget(const Transform& target) {
    transform()->SetPosition(target.position());
}

void FreeRideTaskController::SetArrowShown(bool shown) const {
    if (Transform* a = arrow.Get()) a->sceneObject()->SetActive(shown);
}

void FreeRideTaskController::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) SetArrowShown(false);
}

void FreeRideTaskController::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // WindDown clears _running before it moves this object to the origin, so an exit caused by
    // that move passes false and the arrow stays hidden.
    SetArrowShown(_running);
    Log::Debug("Exit side task trigger");
}

}  // namespace farm
