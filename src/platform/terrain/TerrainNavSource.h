#pragma once
// Terrains as walkable ground for navigation meshes: every enabled Terrain on a layer of the
// surface's mask (under the surface when it collects its children only) becomes a heightfield.

namespace farm {

/// Adds the "terrain" geometry source to NavMeshSurface; RegisterTerrainComponents calls it.
void RegisterTerrainNavSource();

}  // namespace farm
