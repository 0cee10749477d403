/*
 * Keeps one counter per kind of player action and decides from it whether the current task is
 * done. Writes go through SetCounter, which stores the value, raises ItemIncremented and then
 * tells the session. AddCompletionHandler hooks CheckCompletion to that event, so a level can be
 * won inside the call that writes a counter.
 */
#include "tasks/TaskController.h"

#include "platform/core/SceneObject.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TextManager.h"

namespace farm {
namespace {

// Gold and counters wrap on overflow like the rest of the game's plain integers, without the
// undefined behaviour of signed overflow.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    // Unsigned addition wraps, so 2147483647 plus 1 comes back as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

size_t Slot(ItemType item) {
    return static_cast<size_t>(item);
}

}  // namespace

void TaskController::Describe(Fields<TaskController>& f) {
    using T = TaskController;
    f("tasks", &T::tasks)("win_screen", &T::win_screen)("textManagerCareerRegime",
                                                        &T::textManagerCareerRegime);
    f("textManager", &T::textManager)("gameGUI", &T::gameGUI)("arrow", &T::arrow)("targetMarker",
                                                                                  &T::targetMarker);
    f("arrowHeight", &T::arrowHeight);
    f.Action("CompleteMission", &T::CompleteMission);
}

int TaskController::Counter(ItemType item) const {
    return HasCounter(item) ? _counters[Slot(item)] : 0;
}

void TaskController::SetCounter(ItemType item, int value) {
    if (!HasCounter(item)) return;
    _counters[Slot(item)] = value;
    ItemIncremented.Invoke(item);
    if (Session* session = Session::Current()) session->CountTask(item);
}

void TaskController::IncrementItem(ItemType item, int quantity) {
    if (!HasCounter(item)) return;
    SetCounter(item, WrappingAdd(_counters[Slot(item)], quantity));
}

void TaskController::ResetTaskCounters() {
    SetHarvested(0);
    SetMixerToFieldDelivery(0);
    SetFeedBought(0);
    SetTuked(0);
}

void TaskController::AddGold(int reward) {
    PlayerData::SetGold(WrappingAdd(PlayerData::Gold(), reward));
}

void TaskController::AddCompletionHandler() {
    // Dropped before the early return below, so a task without a counter does not inherit the
    // previous task's handler.
    _completionCheck.Disconnect();
    _completionCounter.reset();
    _finishReached = false;
    if (!HasCounter(currentTask.actionRequired)) return;
    _completionCounter = currentTask.actionRequired;
    _completionCheck = ItemIncremented.Add(this, &TaskController::CheckCompletion);
}

bool TaskController::TaskDone() const {
    const ItemType action = currentTask.actionRequired;
    return !HasCounter(action) || Counter(action) >= currentTask.quantityActionRequired;
}

void TaskController::CheckCompletion(ItemType /*notified: any kind re-checks the task's own counter*/) {
    if (!_completionCounter || !TaskDone()) return;
    // For a task of 3 home-store deliveries, the third one alone wins nothing. If the finish was
    // reached at 2, _finishReached is set and the third delivery wins through the branch below.
    if (CompletesByCounter(*_completionCounter)) {
        MissionCompleted.Invoke();
    } else if (_finishReached) {
        // Cleared before the win is raised, so a handler that writes a counter cannot win again
        // through this branch.
        _finishReached = false;  // won once
        CompleteMission();
    }
}

void TaskController::FinishReached() {
    if (TaskDone()) {
        CompleteMission();
        return;
    }
    _finishReached = true;
    ShowTaskText();
}

}  // namespace farm
