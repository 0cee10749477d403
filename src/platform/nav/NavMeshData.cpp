#include "platform/nav/NavMeshData.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/nav/detail/DetourMesh.h"

namespace farm {
namespace {

void ToFloats(const Vector3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

unsigned short IncludeFlags(int areaMask) {
    return static_cast<unsigned short>(unsigned(areaMask) & 0xffffu);
}

}  // namespace

// Meshes are built off the game thread too.
static std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

NavMeshData::NavMeshData(std::unique_ptr<detail::DetourMesh> mesh)
    : _mesh(std::move(mesh)), _serial(NextSerial()) {}
NavMeshData::~NavMeshData() = default;

const NavMeshBuildSettings& NavMeshData::settings() const {
    return _mesh->settings;
}
int NavMeshData::tileCount() const {
    return _mesh->tiles;
}
int NavMeshData::polygonCount() const {
    return _mesh->polygons;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path,
                                int maxCorners) {
    dtQueryFilter& filter = _mesh->filter;
    filter.setIncludeFlags(IncludeFlags(areaMask));
    const NavMeshBuildSettings& s = _mesh->settings;
    const int wanted = std::clamp(maxCorners, 1, NavMeshPath::kMaxCorners);
    // How far off the mesh the two ends may lie: a little sideways, more vertically (an
    // object's pivot may sit above the ground it stands on).
    const float extents[3] = {std::max(1.0f, s.agentRadius * 2), std::max(2.0f, s.agentHeight * 2),
                              std::max(1.0f, s.agentRadius * 2)};
    float start[3], end[3], startOnMesh[3], endOnMesh[3];
    ToFloats(from, start);
    ToFloats(to, end);
    dtPolyRef startRef = 0, endRef = 0;
    dtNavMeshQuery& q = *_mesh->query;
    const bool sameMesh = path._searchedMesh == _serial && path._searchedMask == areaMask;
    // Still over the polygon it started on last time: that is the nearest one, the point above.
    float height = 0;
    const bool onStartPoly = sameMesh && path._startPoly &&
                             dtStatusSucceed(q.getPolyHeight(dtPolyRef(path._startPoly), start, &height)) &&
                             std::abs(height - start[1]) <= extents[1];
    if (onStartPoly) {
        startRef = dtPolyRef(path._startPoly);
        startOnMesh[0] = start[0];
        startOnMesh[1] = height;
        startOnMesh[2] = start[2];
    } else {
        q.findNearestPoly(start, extents, &filter, &startRef, startOnMesh);
    }
    if (sameMesh && path._endPoly && path._endTarget == to) {
        endRef = dtPolyRef(path._endPoly);
        ToFloats(path._endOnMesh, endOnMesh);
    } else {
        q.findNearestPoly(end, extents, &filter, &endRef, endOnMesh);
    }
    const bool sameEnds = sameMesh && startRef && startRef == dtPolyRef(path._startPoly) &&
                          endRef == dtPolyRef(path._endPoly) && !path._corridor.empty();
    // Walked along: from a point on the way to the next corner, the shortest way on is the rest
    // of the same way, so while the walker is still over its start polygon and heads for the
    // same target only the start moves. The start is inside that polygon: the funnel's own start.
    if (path.walkedAlong && onStartPoly && sameEnds && path._endTarget == to && path._corners.size() >= 2 &&
        path._status != NavMeshPathStatus::PathInvalid && path._searchedCorners == wanted) {
        path._corners[0] = Vector3(startOnMesh[0], startOnMesh[1], startOnMesh[2]);
        return true;
    }
    path.ClearCorners();
    path._searchedCorners = wanted;
    path._searchedMesh = _serial;
    path._searchedMask = areaMask;
    path._startPoly = startRef;
    path._endPoly = endRef;
    path._endTarget = to;
    path._endOnMesh = Vector3(endOnMesh[0], endOnMesh[1], endOnMesh[2]);
    if (!startRef || !endRef) return false;

    int polyCount = 0;
    auto& polys = _mesh->pathPolys;
    bool partial = false;
    if (sameEnds) {
        polyCount = static_cast<int>(path._corridor.size());
        for (int i = 0; i < polyCount; ++i) polys[size_t(i)] = dtPolyRef(path._corridor[size_t(i)]);
        partial = path._corridorPartial;
    } else {
        path._corridor.clear();
        const dtStatus found = q.findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, polys.data(),
                                          &polyCount, static_cast<int>(polys.size()));
        if (dtStatusFailed(found) || polyCount == 0) return false;
        partial = polys[size_t(polyCount - 1)] != endRef || dtStatusDetail(found, DT_PARTIAL_RESULT) ||
                  dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
        if (polyCount <= NavMeshPath::kMaxCorridor) {
            path._corridor.assign(polys.begin(), polys.begin() + polyCount);
            path._corridorPartial = partial;
        }
    }
    if (partial) q.closestPointOnPoly(polys[size_t(polyCount - 1)], endOnMesh, endOnMesh, nullptr);

    // The funnel gives its corners in order and stops when the buffer is full: a short buffer
    // holds the same first corners as a long one, and the rest of the corridor is not walked.
    int cornerCount = 0;
    float* straight = _mesh->straight.data();
    if (dtStatusFailed(q.findStraightPath(startOnMesh, endOnMesh, polys.data(), polyCount, straight, nullptr,
                                          nullptr, &cornerCount, wanted)) ||
        cornerCount == 0)
        return false;
    for (int i = 0; i < cornerCount; ++i)
        path._corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshData::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    if (!(maxDistance > 0)) return false;
    dtQueryFilter& filter = _mesh->filter;
    filter.setIncludeFlags(IncludeFlags(areaMask));
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float center[3], nearest[3];
    ToFloats(source, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(_mesh->query->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return false;
    const Vector3 point{nearest[0], nearest[1], nearest[2]};
    const float distance = glm::distance(point, source);
    if (distance > maxDistance) return false;
    hit = {point, distance, true};
    return true;
}

}  // namespace farm
