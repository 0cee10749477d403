/*
 * Saves and restores where the vehicle views stand, matching view, vehicle record, position and
 * rotation by index.
 */
#include "state/VehiclePlacementsPart.h"

#include <algorithm>

#include "state/GameData.h"

namespace farm {

void VehiclePlacementsPart::Capture(GameData& data) const {
    data.carPositions.emplace(views.size());
    data.carRotations.emplace(views.size());
    const std::size_t records = data.cars ? data.cars->size() : 0;
    // The lists are already sized to the views, so with 5 views and 3 records the last two entries
    // keep their defaults.
    for (std::size_t i = 0; i < records && i < views.size(); ++i) {
        const Transform* view = views[i].Get();
        if (!view) continue;
        (*data.carPositions)[i] = Vector3Serializer(view->position());
        (*data.carRotations)[i] = QuaternionSerializer(view->rotation());
    }
}

void VehiclePlacementsPart::Restore(const GameData& data) {
    if (!data.carPositions || !data.carRotations || !data.cars) return;
    // The shortest of the four lists sets the limit, so a view without a record stays where it is.
    const std::size_t n =
        std::min({data.cars->size(), views.size(), data.carPositions->size(), data.carRotations->size()});
    for (std::size_t i = 0; i < n; ++i)
        if (Transform* view = views[i].Get())
            view->SetPositionAndRotation((*data.carPositions)[i].ToVector3(),
                                         (*data.carRotations)[i].ToQuaternion());
}

}  // namespace farm
