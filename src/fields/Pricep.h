#pragma once
// The feed trailer: carries one feed sack bought in the shop and puts it down at an unloading
// place, where it becomes one of the loose sacks the save keeps.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace farm {

class Pricep final : public Component {
public:
    static constexpr std::string_view kTypeName = "Pricep";
    Ref<Transform> cargo;
    Ref<SceneObject> feedPackage;
    Ref<Transform> unloadPoint;
    bool full = false;
    static void Describe(Fields<Pricep>& f) {
        f("cargo", &Pricep::cargo)("feedPackage", &Pricep::feedPackage)("unloadPoint", &Pricep::unloadPoint);
        f("full", &Pricep::full);
    }

    /// Drops the carried sack at the unloading point; an empty trailer does nothing.
    void UnloadPackage();
};

}  // namespace farm
