#pragma once
// A built navigation mesh and the searches on it. Made by NavMeshBuilder; the scene's active one
// is reached through NavMesh.

#include <cstdint>
#include <memory>

#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshPath.h"

namespace farm {

namespace detail {
struct DetourMesh;
}

class NavMeshData {
public:
    /// Every area; the walkable ground is area 0.
    static constexpr int kAllAreas = -1;

    explicit NavMeshData(std::unique_ptr<detail::DetourMesh> mesh);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Searches from `from` to `to` over the areas in `areaMask`. True when a complete or partial
    /// path was found; the path holds its corners and status either way. Only the first
    /// `maxCorners` corners are found (at least the start).
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path,
                       int maxCorners = NavMeshPath::kMaxCorners);
    /// The point of the mesh nearest `source` within `maxDistance`.
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);

    const NavMeshBuildSettings& settings() const;
    int tileCount() const;
    int polygonCount() const;

private:
    std::unique_ptr<detail::DetourMesh> _mesh;
    std::uint64_t _serial;  // tells a path's remembered polygons from another mesh's
};

}  // namespace farm
