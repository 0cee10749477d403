/*
 * Turns one tile's triangles into Detour tile data through Recast: voxel grid, compact grid,
 * regions, contours, polygons, detail mesh. Each stage reads what an earlier one made, so their
 * order is fixed. A result has data, or an error text, or neither when the tile has nothing to
 * walk on. RecastPtr frees the intermediates on every return path, while the finished data passes
 * to the caller.
 */
#include "platform/nav/detail/TileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace farm::detail {
namespace {

// Recast objects must go back through Recast's own free functions, not delete; the overloads let
// one deleter serve all five types.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Polygons of area 0 get flag 1 << 0, so area masks filter by flags.
constexpr unsigned char kWalkableArea = 0;

TileOutput Fail(std::string reason) {
    TileOutput out;
    out.error = std::move(reason);
    return out;
}

}  // namespace

TileOutput BuildTile(const TileInput& in, const NavMeshBuildSettings& s) {
    TileOutput out;
    if (in.triangles.empty()) return out;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so voxel rounding does not let the agent
    // through where its real size would not fit. A radius of 0.6 with 0.3 cells gives 2 cells, and
    // so a border of 5.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // The setting is an area in world units, so it is divided by the area of a cell;
    // mergeRegionArea is already in cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3;  // neighbours' geometry shapes this tile's edges
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, in.bmin);
    rcVcopy(cfg.bmax, in.bmax);
    // Widens the box to match the bordered grid: 5 cells of 0.3 add 1.5 on each side. Only x and z
    // grow, as y is up. The incoming box must span tileSize cells, because width and height come
    // from tileSize, not from the box.
    cfg.bmin[0] -= float(cfg.borderSize) * cfg.cs;
    cfg.bmin[2] -= float(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] += float(cfg.borderSize) * cfg.cs;
    cfg.bmax[2] += float(cfg.borderSize) * cfg.cs;

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("out of memory for the voxel grid");
    const int triangleCount = static_cast<int>(in.triangles.size() / 3);
    // Triangles start as unwalkable and only those within the slope limit are marked. Steep ones
    // are still rasterised, so they block the way.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, in.vertices, in.vertexCount, in.triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, in.vertices, in.vertexCount, in.triangles.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb))
        return Fail("rasterising failed");
    // This filter can make spans walkable, so it runs before the two that take away ledges and
    // spots with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail("compacting the voxel grid failed");
    solid.reset();
    if (chf->spanCount == 0) return out;  // nothing walkable here
    // Shrinks the walkable area by the agent's radius, so that paths can treat the agent as a
    // point and still clear the walls.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return Fail("eroding by the agent radius failed");
    // Regions grow from the distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail("building regions failed");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Fail("building contours failed");
    if (contours->nconts == 0) return out;
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
        return Fail("building polygons failed");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Fail("building the detail mesh failed");
    if (poly->npolys == 0) return out;
    if (poly->nverts >= 0xffff) return Fail("a tile has too many vertices; lower tileSize");

    // Recast's walkable value is 63, too large to shift an unsigned by, so it becomes area 0
    // before the flag is made: 1 << 0 = 1.
    for (int i = 0; i < poly->npolys; ++i) {
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->areas[i] = kWalkableArea;
        poly->flags[i] = static_cast<unsigned short>(1u << poly->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = in.tileX;
    params.tileY = in.tileZ;
    params.tileLayer = 0;
    // Recast has already taken the border off the polygon mesh's bounds; those in cfg still
    // include it.
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return Fail("Detour refused the tile");
    out.polygons = poly->npolys;
    return out;
}

}  // namespace farm::detail
