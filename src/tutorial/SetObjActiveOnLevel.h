#pragma once
// Shows and hides scene objects by mission level when the game scene starts: how a level puts
// its own helpers (a tutorial window) into the scene. Entry l of each list is for level l; an
// empty entry changes nothing. The lists are for missions only; the free ride shows its own
// object, if any.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class SceneObject;

struct InactiveObjects {
    std::vector<Ref<SceneObject>> objects;

    static void Describe(Fields<InactiveObjects>& f) { f("objects", &InactiveObjects::objects); }
};

class SetObjActiveOnLevel : public Component {
public:
    static constexpr std::string_view kTypeName = "SetObjActiveOnLevel";

    std::vector<Ref<SceneObject>> setActiveObj;
    std::vector<InactiveObjects> setInactiveObj;
    /// Shown when the free ride starts.
    Ref<SceneObject> freeRideActiveObj;

    static void Describe(Fields<SetObjActiveOnLevel>& f) {
        f("setActiveObj", &SetObjActiveOnLevel::setActiveObj)("setInactiveObj",
                                                              &SetObjActiveOnLevel::setInactiveObj);
        f("freeRideActiveObj", &SetObjActiveOnLevel::freeRideActiveObj);
    }

    void Start() override;
};

}  // namespace farm
