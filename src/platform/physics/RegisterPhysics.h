#pragma once

namespace farm {

/// Registers the physics and terrain component types for scene data, and terrains as walkable
/// ground for navigation meshes.
void RegisterPhysicsComponents();

}  // namespace farm
