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
    if (TaskController* tasks = Session::Controller<TaskController>())
        connections += tasks->ItemIncremented.Add(this, &ShopCargo::OnItemIncremented);
}

void ShopCargo::OnItemIncremented(ItemType item) {
    if (item == ItemType::FeedBought)
        SetSeedsBought(true);
    else if (item == ItemType::TukToMixer)
        SetFertilizerBought(true);
}

}  // namespace farm
