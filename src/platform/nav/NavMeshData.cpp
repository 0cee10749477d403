#include "platform/nav/NavMeshData.h"

#include <algorithm>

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

NavMeshData::NavMeshData(std::unique_ptr<detail::DetourMesh> mesh) : _mesh(std::move(mesh)) {}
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

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    dtQueryFilter filter;
    filter.setIncludeFlags(IncludeFlags(areaMask));
    const NavMeshBuildSettings& s = _mesh->settings;
    // How far off the mesh the two ends may lie: a little sideways, more vertically (an
    // object's pivot may sit above the ground it stands on).
    const float extents[3] = {std::max(1.0f, s.agentRadius * 2), std::max(2.0f, s.agentHeight * 2),
                              std::max(1.0f, s.agentRadius * 2)};
    float start[3], end[3], startOnMesh[3], endOnMesh[3];
    ToFloats(from, start);
    ToFloats(to, end);
    dtPolyRef startRef = 0, endRef = 0;
    dtNavMeshQuery& q = *_mesh->query;
    q.findNearestPoly(start, extents, &filter, &startRef, startOnMesh);
    q.findNearestPoly(end, extents, &filter, &endRef, endOnMesh);
    if (!startRef || !endRef) return false;

    int polyCount = 0;
    auto& polys = _mesh->pathPolys;
    const dtStatus found = q.findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, polys.data(),
                                      &polyCount, static_cast<int>(polys.size()));
    if (dtStatusFailed(found) || polyCount == 0) return false;
    const bool partial = polys[size_t(polyCount - 1)] != endRef || dtStatusDetail(found, DT_PARTIAL_RESULT) ||
                         dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
    if (partial) q.closestPointOnPoly(polys[size_t(polyCount - 1)], endOnMesh, endOnMesh, nullptr);

    int cornerCount = 0;
    float* straight = _mesh->straight.data();
    if (dtStatusFailed(q.findStraightPath(startOnMesh, endOnMesh, polys.data(), polyCount, straight, nullptr,
                                          nullptr, &cornerCount, NavMeshPath::kMaxCorners)) ||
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
    dtQueryFilter filter;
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
