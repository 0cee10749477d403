// The level a mission controller runs: choosing the task, the target zone and its marker, the
// task text, the arrow, and winning by reaching the finish. (What a level of each kind changes in
// the other parts when it starts is game/LevelStartingConditions.cpp.)

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"
#include "tasks/TextManager.h"

namespace farm {

// The order matters: the corrected level is stored first because ShowTaskText, called from
// SetMission, compares it with 1. SetMission then fills currentTask, which the arrow condition and
// AddCompletionHandler read.
bool TaskController::Init() {
    if (PlayerData::GetGameRegime() == GameRegime::Free) return false;
    const std::optional<int> level = PlayableLevel(PlayerData::missionLevel);
    if (!level) return false;
    PlayerData::missionLevel = *level;
    SetMission(*level);
    if (currentTask.position && currentTask.radius != 0) StartRoutine(MissionArrow(), "MissionArrow");
    AddCompletionHandler();
    return true;
}

std::optional<int> TaskController::PlayableLevel(int stored) const {
    // The cast comes before the subtraction, so an empty list gives -1. A list holding only entry
    // 0 gives 0, and neither has a playable level.
    const int last = static_cast<int>(tasks.size()) - 1;
    if (last < 1) {
        Log::Error("TaskController has no mission level to play");
        return std::nullopt;
    }
    if (stored >= 1 && stored <= last) return stored;
    // With six entries, last is 5: a stored 9 plays 5, while 0 or -2 plays 1.
    const int played = stored > last ? last : 1;
    Log::Warning("Mission level " + std::to_string(stored) + " has no task; playing level " +
                 std::to_string(played));
    return played;
}

void TaskController::SetMission(int id) {
    if (id < 0 || static_cast<size_t>(id) >= tasks.size()) {
        Log::Error("TaskController has no task " + std::to_string(id));
        return;
    }
    // A copy, so changes to currentTask leave the entry in the list as it was.
    currentTask = tasks[static_cast<size_t>(id)];
    if (currentTask.radius != 0) {
        if (Transform* place = currentTask.position.Get()) transform()->SetPosition(place->position());
        if (auto* zone = GetComponent<SphereCollider>()) zone->radius = currentTask.radius;
    }
    ShowTargetZone(currentTask.radius != 0);
    ShowTaskText();
    currentTask.setObjectsActiveForTask.SetActive(true);
    currentTask.setObjectsInactiveForTask.SetActive(false);
}

void TaskController::ShowTargetZone(bool shown) {
    if (auto* zone = GetComponent<SphereCollider>()) zone->SetEnabled(shown);
    SetArrowShown(shown);
    if (SceneObject* marker = targetMarker.Get()) {
        marker->SetActive(shown);
        // Only the ground plane follows the radius: 8 gives a scale of (8, 1, 8). A hidden marker
        // keeps its old scale.
        if (shown) marker->transform()->SetLocalScale(Vector3(currentTask.radius, 1, currentTask.radius));
    }
}

void TaskController::ShowTaskText() {
    const std::string text = currentTask.DescriptionText();
    const GameRegime regime = PlayerData::GetGameRegime();
    TextManager* shown = (regime == GameRegime::Free ? textManager : textManagerCareerRegime).Get();
    // The text is held back only when all three hold: level 1, tutorial not completed, Missions
    // regime. Level 1 with the tutorial already completed shows it at once.
    if (PlayerData::missionLevel != 1 || PlayerData::tutorialCompleted != 0 ||
        regime != GameRegime::Missions) {
        if (shown) shown->ShowText(text);
        return;
    }
    // Level 1 waits for the tutorial to end before it says what to do.
    connections += PlayerData::TutorialComplitedEvent.Add(
        [this, text] {
            // The text was copied into the handler because the local is gone when the event fires.
            // The manager is looked up only now, so an absent one is skipped.
            if (TextManager* career = textManagerCareerRegime.Get()) career->ShowText(text);
        },
        this);
}

void TaskController::SetArrowShown(bool shown) {
    if (Transform* a = arrow.Get()) a->sceneObject()->SetActive(shown);
}

void TaskController::AimArrow(const Vector3& target) {
    Transform* a = arrow.Get();
    if (!a) return;
    // The arrow is moved before it is turned, since its direction depends on where it stands. A
    // vehicle at (10, 0, 20) puts it at (10, 4.5, 20) with the default height; with no vehicle it
    // turns in place.
    if (Session* session = Session::Current())
        if (Transform* vehicle = session->vehicleTransform())
            a->SetPosition(vehicle->position() + Vector3(0, arrowHeight, 0));
    a->LookAt(target);
    const Vector3 angles = a->eulerAngles();
    // Only the pitch from LookAt is replaced, so the arrow tilts equally for near and far targets
    // while its heading still follows the target.
    a->SetEulerAngles(Vector3(kArrowPitch, angles.y, angles.z));
}

Routine TaskController::MissionArrow() {
    while (currentTask.radius != 0) {
        // The position is read anew each frame, so a checkpoint's SetNewTarget redirects the arrow
        // without restarting the routine.
        AimArrow(transform()->position());
        co_await Wait::NextFrame();
    }
}

void TaskController::UseArrow() {
    // Stops an earlier run first, so that two routines never drive the same arrow. The name must
    // match the one used in StopUseArrow.
    StopRoutine("FreeRideArrow");
    StartRoutine(FreeRideArrow(), "FreeRideArrow");
}

void TaskController::StopUseArrow() {
    // The stopped routine does not reach its own hiding step, so EndTask hides the arrow itself
    // after this call.
    StopRoutine("FreeRideArrow");
}

Routine TaskController::FreeRideArrow() {
    for (;;) {
        FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>();
        // Controller and task are fetched again on each pass because the task may have ended
        // during the wait; CurrentTask() turns null once WindDown clears _running.
        const Task* task = freeRide ? freeRide->CurrentTask() : nullptr;
        if (!task || task->radius == 0) {
            SetArrowShown(false);
            co_return;
        }
        SetArrowShown(true);
        AimArrow(freeRide->transform()->position());
        co_await Wait::NextFrame();
    }
}

void TaskController::SetNewTarget(const Transform& target) {
    transform()->SetPosition(target.position());
}

void TaskController::OnTriggerEnter(Collider& other) {
    // MissionArrow only aims and does not switch the arrow on, so in a mission it stays hidden
    // until the player leaves the zone.
    if (other.CompareTag("Player")) SetArrowShown(false);
}

void TaskController::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) SetArrowShown(true);
}

// The game controller listens: the session records the win, and the win window shows.
void TaskController::CompleteMission() {
    // Counter wins raise this event directly from CheckCompletion, so work needed at every win
    // belongs in a handler of the event, not in this method.
    MissionCompleted.Invoke();
}

}  // namespace farm
