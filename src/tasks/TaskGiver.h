#pragma once
// A place on the free-ride map that offers one task to one kind of vehicle. Driving in while it is
// available raises TaskCanBeStarted; the free-ride controller decides whether a task starts. A
// used giver stays blocked for a while of game time, then comes back, with a new task when it
// picks at random.

#include <cstddef>
#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tasks/Task.h"

namespace farm {

class SceneObject;

class TaskGiver : public Component {
public:
    static constexpr std::string_view kTypeName = "TaskGiver";
    /// Game seconds a used giver waits after its task ended before it offers a task again.
    static constexpr double kBlockSeconds = 300;

    Task task;
    bool chooseRandomly = false;
    std::vector<Task> randomMissionContainer;
    Ref<SceneObject> activeMarker;

    Event<TaskGiver*> TaskCanBeStarted;

    static void Describe(Fields<TaskGiver>& f);

    bool BlockMission() const { return _blocked; }
    void SetBlockMission(bool blocked) { _blocked = blocked; }
    /// Whether the giver waits to come back; false before its task's end and once it is back.
    bool Unblocking() const { return _unblocking; }
    /// Game seconds left until the giver is back; 0 unless it is waiting.
    double BlockSecondsLeft() const;

    /// The giver's task has ended: starts its block and puts the task's objects back.
    void ResetTask();
    /// Replaces `task` with an entry of the list, every entry equally likely; an empty list keeps it.
    void PickRandomTask();
    /// An index from 0 to count - 1 inclusive, uniform; 0 for a count of 0 or 1.
    static std::size_t PickIndex(std::size_t count, std::mt19937& random);
    /// Whether the player drives a vehicle of this kind.
    static bool Drives(CarType kind);

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };

    Routine Unblock(double seconds);
    void CachePlacements();
    void RestorePlacements() const;

    bool _blocked = false;
    bool _unblocking = false;
    double _unblockAt = 0;  // game time
    std::vector<Placement> _placements;
};

}  // namespace farm
