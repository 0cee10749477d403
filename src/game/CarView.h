#pragma once
// Marks a drivable vehicle in the game scene: its kind and its own scene object (the one with the
// vehicle controller and the rigid body).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "state/GameTypes.h"

namespace farm {

class CarView : public Component {
public:
    static constexpr std::string_view kTypeName = "CarView";
    CarType type = CarType::Traktor;
    Ref<SceneObject> view;
    static void Describe(Fields<CarView>& f) { f("type", &CarView::type)("view", &CarView::view); }
};

}  // namespace farm
