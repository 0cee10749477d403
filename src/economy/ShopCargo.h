#pragma once
// The goods shown on the container trailer: seeds once feed is bought, fertiliser once hay goes
// into the mixer. Delivered to the home store, they count as a delivery.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "session/ItemType.h"

namespace farm {

class TaskController;

class ShopCargo : public Component {
public:
    static constexpr std::string_view kTypeName = "ShopCargo";
    Ref<SceneObject> seedObject;
    Ref<SceneObject> fertilizeObject;
    static void Describe(Fields<ShopCargo>& f);

    bool SeedsBought() const { return _seedsBought; }
    void SetSeedsBought(bool value);
    bool FertilizerBought() const { return _fertilizerBought; }
    void SetFertilizerBought(bool value);

    void Start() override;

private:
    void OnItemIncremented(ItemType item);

    Ref<TaskController> _tasks;
    int _feedSeen = 0, _tukSeen = 0;  // the counts last heard: only a rise is a purchase
    bool _seedsBought = false;
    bool _fertilizerBought = false;
};

}  // namespace farm
