#pragma once
// Meshes as walkable ground for navigation meshes: the mesh of every MeshFilter on an active object
// whose layer is in the surface's mask (under the surface when it collects its children only).

namespace farm {

/// Adds the "meshes" geometry source to NavMeshSurface; RegisterRenderComponents calls it.
void RegisterMeshNavSource();

}  // namespace farm
