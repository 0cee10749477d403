/*
 * Saves and restores where the vehicles stand, pairing view, vehicle record, position and rotation
 * by index. The vehicle records must be in the record before either direction runs, because they
 * limit how many vehicles are handled.
 */
#include "state/VehiclePlacementsPart.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/WorldLimits.h"
#include "state/GameData.h"

namespace farm {

void VehiclePlacementsPart::Capture(GameData& data) const {
    // Sized by the views and filled with defaults, so a skipped view leaves a gap instead of
    // shifting the later vehicles to a wrong index.
    data.carPositions.emplace(views.size());
    data.carRotations.emplace(views.size());
    const std::size_t records = data.cars ? data.cars->size() : 0;
    for (std::size_t i = 0; i < records && i < views.size(); ++i) {
        const Transform* view = views[i].Get();
        if (!view) continue;
        (*data.carPositions)[i] = Vector3Serializer(view->position());
        (*data.carRotations)[i] = QuaternionSerializer(view->rotation());
    }
}

void VehiclePlacementsPart::Restore(const GameData& data) {
    if (!data.carPositions || !data.carRotations || !data.cars) return;
    // The shortest of the four lists decides: 5 records, 4 views and 6 saved places move 4
    // vehicles.
    const std::size_t n =
        std::min({data.cars->size(), views.size(), data.carPositions->size(), data.carRotations->size()});
    for (std::size_t i = 0; i < n; ++i) {
        Transform* view = views[i].Get();
        if (!view) continue;
        const Vector3 position = (*data.carPositions)[i].ToVector3();
        if (!WithinWorld(position)) {
            // A damaged place costs that vehicle its place, not the save: it stays where the scene put it.
            Log::Warning("The saved place of the " + std::string(EnumName((*data.cars)[i].type)) + " (" +
                         PositionText(position) + ") is outside the world; it starts at its start point");
            continue;
        }
        view->SetPositionAndRotation(position, (*data.carRotations)[i].ToQuaternion());
    }
}

}  // namespace farm
