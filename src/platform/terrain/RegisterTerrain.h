#pragma once

namespace farm {

/// Registers Terrain and its navigation geometry source.
void RegisterTerrainComponents();

}  // namespace farm
