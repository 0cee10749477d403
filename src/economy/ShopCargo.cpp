/*
 * Shows goods on the trailer in step with the task counters. Start notes the current counts and
 * subscribes to their changes; each later rise sets the matching bought flag and shows its object.
 */
#include "economy/ShopCargo.h"

#include "session/Session.h"
#include "tasks/TaskController.h"

namespace farm {

void ShopCargo::Describe(Fields<ShopCargo>& f) {
    f("seedObject", &ShopCargo::seedObject)("fertilizeObject", &ShopCargo::fertilizeObject);
}

void ShopCargo::SetSeedsBought(bool value) {
    _seedsBought = value;
    if (SceneObject* o = seedObject.Get()) o->SetActive(value);
}

void ShopCargo::SetFertilizerBought(bool value) {
    _fertilizerBought = value;
    if (SceneObject* o = fertilizeObject.Get()) o->SetActive(value);
}

void ShopCargo::Start() {
    TaskController* tasks = Session::Controller<TaskController>();
    _tasks = tasks;
    if (!tasks) return;
    // Starting from the present counts keeps earlier purchases from showing goods again.
    _feedSeen = tasks->FeedBought();
    _tukSeen = tasks->TukToMixer();
    connections += tasks->ItemIncremented.Add(this, &ShopCargo::OnItemIncremented);
}

// A counter set back to 0 (a free-ride task's start) buys nothing.
void ShopCargo::OnItemIncremented(ItemType item) {
    TaskController* tasks = _tasks.Get();
    if (!tasks) return;
    if (item == ItemType::FeedBought) {
        if (tasks->FeedBought() > _feedSeen) SetSeedsBought(true);
        // The count is stored even when it falls. After 2, a reset to 0 is remembered, so the next
        // purchase, making it 1, still counts as a rise.
        _feedSeen = tasks->FeedBought();
    } else if (item == ItemType::TukToMixer) {
        if (tasks->TukToMixer() > _tukSeen) SetFertilizerBought(true);
        _tukSeen = tasks->TukToMixer();
    }
}

}  // namespace farm
