// Terrain depends on navigation here, not the other way round: navigation only offers the hook.
#include "platform/terrain/TerrainNavSource.h"

#include <algorithm>

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/terrain/Terrain.h"

namespace farm {
namespace {

// Adds one terrain as a height grid, or nothing if it is inactive or its layer's bit is missing
// from the surface's mask; layer 3 tests bit value 8.
void AddTerrain(NavMeshBuilder& builder, const NavMeshSurface& surface, const Terrain& terrain) {
    if (!terrain.isActiveAndEnabled()) return;
    if (!(surface.layerMask & (1u << terrain.sceneObject()->layer()))) return;
    const TerrainData& data = terrain.terrainData;
    // The spacing below is derived from the size, so a zero, negative or NaN extent has to stop
    // here.
    if (!(data.size.x > 0 && data.size.z > 0)) {
        Log::Error("Terrain '" + terrain.name() +
                   "': not added to the navigation mesh: terrainData.size x and z must be positive");
        return;
    }
    // One vertex per terrain sample; finer than the voxels would only cost time.
    const float spacing = std::min(data.size.x, data.size.z) / float(std::max(1, data.resolution() - 1));
    const Vector3 origin = terrain.GetPosition();
    builder.AddHeightfield(origin, data.size.x, data.size.z, std::max(spacing, surface.settings.cellSize),
                           [&](float x, float z) {
                               // SampleHeight leaves out the terrain's world height, so it is
                               // added here; the y passed in is ignored.
                               return origin.y + terrain.SampleHeight({x, 0, z});
                           });
}

}  // namespace

void RegisterTerrainNavSource() {
    // Terrains are looked up when the callback runs, not at registration, so ones created later
    // are found too.
    NavMeshSurface::RegisterGeometrySource("terrain", [](NavMeshBuilder& builder,
                                                         const NavMeshSurface& surface) {
        const std::vector<Terrain*> terrains = surface.collectObjects == CollectObjects::Children
                                                   ? surface.sceneObject()->GetComponentsInChildren<Terrain>()
                                                   : FindObjectsOfType<Terrain>();
        for (const Terrain* terrain : terrains) AddTerrain(builder, surface, *terrain);
    });
}

}  // namespace farm
