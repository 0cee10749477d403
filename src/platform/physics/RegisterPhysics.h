#pragma once

namespace farm {

/// Registers the physics and terrain component types for scene data.
void RegisterPhysicsComponents();

}  // namespace farm
