#pragma once
// The free ride's tasks: the givers on the map start a task when the player drives in while none
// runs; the task's finish (or losing) ends it. While a task runs only its giver stays on the map,
// the arrow over the vehicle points at this object (a sphere trigger, the task's target zone) and
// the mission controller's counters notify no one.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "tasks/Task.h"

namespace farm {

class SceneObject;
class TaskController;
class TaskGiver;
class Transform;

class FreeRideTaskController : public Component {
public:
    static constexpr std::string_view kTypeName = "FreeRideTaskController";

    std::vector<Ref<TaskGiver>> taskGivers;  // found at Init
    Ref<TaskController> taskController;      // found at Init
    Ref<Transform> arrow;                    // the mission controller's, taken at Init
    /// Shown with the task text while game time stands still; its click plays on.
    Ref<SceneObject> startButton;

    Event<> TaskCompleted;
    Event<> TaskStarted;

    static void Describe(Fields<FreeRideTaskController>& f);

    TaskGiver* CurrentTaskGiver() const;
    /// The running task; null while none runs.
    const Task* CurrentTask() const { return _running ? &_currentTask : nullptr; }
    /// Tasks brought to their end (not lost) since the scene started.
    int completedTasks() const { return _completedTasks; }

    /// Finds the givers and the mission controller (Free regime only); called while the game scene
    /// is created, right after the mission controller's Init.
    void Init();
    void StartTask(TaskGiver* giver);
    /// Ends the running task: handler of TaskCompleted and of the game controller's YouLose.
    void StopMission();
    /// Ends the running task when the player lost: as StopMission, but game time stays stopped
    /// under the lose window.
    void LoseTask();
    /// Raises TaskCompleted, for scene bindings.
    void CompleteTask();
    /// The player reached a finish: the running task is completed, once. Nothing happens while no
    /// task runs or while the finished one winds down.
    void FinishReached();
    void SetNewTarget(const Transform& target);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void EndTask();
    Routine WindDown();
    void SetArrowShown(bool shown) const;
    void ShowGiversOfCurrentVehicle() const;
    /// Another vehicle is driven: only its givers stand on the map.
    void OnVehicleChanged();

    Task _currentTask;
    bool _running = false;
    int _completedTasks = 0;
    bool _ending = false;  // StopMission ran; the wind-down clears the task next frame
    Ref<TaskGiver> _currentGiver;
};

}  // namespace farm
