#pragma once
// The Detour side of a NavMeshData, kept out of public headers.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshPath.h"

namespace farm::detail {

struct DetourMesh {
    static constexpr int kMaxPathPolys = 512;
    static constexpr int kMaxQueryNodes = 4096;

    DetourMesh() : mesh(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) {}
    ~DetourMesh() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    dtNavMesh* mesh;
    dtNavMeshQuery* query;
    NavMeshBuildSettings settings;
    int tiles = 0;
    int polygons = 0;
    // Search scratch, reused by every query.
    std::array<dtPolyRef, kMaxPathPolys> pathPolys{};
    std::array<float, NavMeshPath::kMaxCorners * 3> straight{};
    dtQueryFilter filter;  // its area costs set up once; each query sets the flags it includes
};

}  // namespace farm::detail
