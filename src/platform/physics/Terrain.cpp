/*
 * Answers height queries in world space and checks the height data when the terrain awakes.
 */
#include "platform/physics/Terrain.h"

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace farm {

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    // Only the position is removed, so rotation and scale have no effect on sampling. Dividing by
    // the size gives a fraction: 50 m into a 200 m terrain is 0.25.
    const Vector3 local = worldPosition - GetPosition();
    return terrainData.GetInterpolatedHeight(local.x / terrainData.size.x, local.z / terrainData.size.z);
}

Vector3 Terrain::GetPosition() const {
    return transform()->position();
}

Terrain* Terrain::activeTerrain() {
    for (Terrain* t : FindObjectsOfType<Terrain>())
        if (t->isActiveAndEnabled()) return t;
    return nullptr;
}

void Terrain::Awake() {
    if (std::string error = terrainData.Validate(); !error.empty()) {
        // The second validation matters: replacing bad numbers may leave another error standing,
        // which is then reported below.
        if (terrainData.SanitizeHeights() && terrainData.Validate().empty()) {
            Log::Error("Terrain '" + name() +
                       "': terrainData.heights held values that are not numbers; they are 0 now");
            return;
        }
        Log::Error("Terrain '" + name() + "': terrainData " + error + "; the terrain is flat at height 0");
    }
}

}  // namespace farm
