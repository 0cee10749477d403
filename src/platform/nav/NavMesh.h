#pragma once
// The navigation mesh of the running scene, for game code:
//
//   NavMesh::CalculatePath(cow->position(), target, NavMesh::kAllAreas, path);
//
// A NavMeshSurface in the scene builds it on its first frame; code may also set one built with
// NavMeshBuilder. Without one, every search fails with PathInvalid.

#include <memory>

#include "platform/core/EngineService.h"
#include "platform/nav/NavMeshData.h"

namespace farm {

class NavMesh {
public:
    static constexpr int kAllAreas = NavMeshData::kAllAreas;

    /// `maxCorners` keeps the first corners only, for a walker that looks no further than the
    /// next one: the search stops there, and those corners are the ones the whole path has.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path,
                              int maxCorners = NavMeshPath::kMaxCorners);
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
        return CalculatePath(from, to, kAllAreas, path);
    }
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = kAllAreas);

    /// The active mesh of the running engine (nullptr when there is none).
    static std::shared_ptr<NavMeshData> data();
    static void SetData(std::shared_ptr<NavMeshData> data);
    /// Clears the active mesh if it is `data`.
    static void RemoveData(const std::shared_ptr<NavMeshData>& data);
};

/// Holds the active mesh per engine; a scene load drops it.
class NavMeshService final : public EngineService {
public:
    std::shared_ptr<NavMeshData> active;
    void OnSceneUnloading(Scene&) override { active.reset(); }
};

}  // namespace farm
