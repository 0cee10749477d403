#pragma once
// How a navigation mesh is built: the walking agent's size and the voxel grid Recast samples
// the geometry with. Smaller cells follow the ground more closely and take longer to build.

#include "platform/core/Fields.h"

namespace farm {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;    // metres kept free of walls
    float agentHeight = 2.0f;    // clearance needed under overhangs
    float agentClimb = 0.4f;     // highest step walked up
    float agentSlope = 45.0f;    // steepest walkable ground, degrees
    float cellSize = 0.25f;      // horizontal voxel size, metres
    float cellHeight = 0.2f;     // vertical voxel size, metres
    int tileSize = 128;          // voxels per tile side; tiles are built separately
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped

    static void Describe(Fields<NavMeshBuildSettings>& f) {
        using S = NavMeshBuildSettings;
        f("agentRadius", &S::agentRadius)("agentHeight", &S::agentHeight)("agentClimb", &S::agentClimb);
        f("agentSlope", &S::agentSlope)("cellSize", &S::cellSize)("cellHeight", &S::cellHeight);
        f("tileSize", &S::tileSize)("minRegionArea", &S::minRegionArea);
    }
};

}  // namespace farm
