/*
 * Ties a heightmap to a scene object: samples it by world position, checks it on Awake and keeps
 * the render registry's list in step with enabling and disabling.
 */
#include "platform/terrain/Terrain.h"

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace farm {

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    const Vector3 local = worldPosition - GetPosition();
    // At 25 units from the corner of a terrain 100 wide, u is 0.25.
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
        // Validating again makes sure the bad numbers were the only problem; otherwise the first
        // error is reported.
        if (terrainData.SanitizeHeights() && terrainData.Validate().empty()) {
            Log::Error("Terrain '" + name() +
                       "': terrainData.heights held values that are not numbers; they are 0 now");
            return;
        }
        Log::Error("Terrain '" + name() + "': terrainData " + error + "; the terrain is flat at height 0");
    }
}

Terrain::~Terrain() {
    // Covers destruction while still listed, which would leave the registry with a dead terrain.
    if (_registered)
        if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
}

void Terrain::OnEnable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) {
        registry->Add(*this);
        _registered = true;
    }
}

void Terrain::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
    _registered = false;
}

}  // namespace farm
