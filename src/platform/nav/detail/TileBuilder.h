#pragma once
// One Recast tile: voxelise the triangles around it and turn the walkable surface into Detour
// tile data.

#include <string>
#include <vector>

#include "platform/nav/NavMeshBuildSettings.h"

namespace farm::detail {

struct TileInput {
    const float* vertices = nullptr;  // all vertices, x y z
    int vertexCount = 0;
    std::vector<int> triangles;  // the ones touching this tile (with its border)
    int tileX = 0, tileZ = 0;
    float bmin[3] = {0, 0, 0};  // the tile's own box, before the border
    float bmax[3] = {0, 0, 0};
};

struct TileOutput {
    unsigned char* data = nullptr;  // owned by Detour's allocator; empty tiles leave it null
    int size = 0;
    int polygons = 0;
    std::string error;
};

TileOutput BuildTile(const TileInput& input, const NavMeshBuildSettings& settings);

}  // namespace farm::detail
