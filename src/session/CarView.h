#pragma once
// Marks a drivable vehicle in the game scene: its kind and its own scene object (the one with the
// vehicle controller and the rigid body).

#include <string>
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
    /// What the dashboard calls it; empty: the name of its kind. The tow truck and the logging
    /// vehicle count as other kinds (their records pay) and have names of their own.
    std::string displayName;
    /// The panel of its kind shows while it is driven; off for a vehicle that only counts as that
    /// kind and brings its own buttons.
    bool kindPanel = true;
    static void Describe(Fields<CarView>& f) {
        f("type", &CarView::type)("view", &CarView::view)("displayName", &CarView::displayName);
        f("kindPanel", &CarView::kindPanel);
    }
};

}  // namespace farm
