/*
 * Makes the terrain component known to the component registry, then hooks terrains into navigation
 * mesh building.
 */
#include "platform/terrain/RegisterTerrain.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainNavSource.h"

namespace farm {

void RegisterTerrainComponents() {
    ComponentRegistry::Instance().Register<Terrain>();
    RegisterTerrainNavSource();
}

}  // namespace farm
