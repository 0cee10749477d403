#pragma once
// The navigation mesh a driver plans a trip on: the ground of the stretch the trip crosses, with
// everything solid standing on it (buildings, walls, parked vehicles) and every volume that loses
// the game (water, a cliff's edge) cut out, and kept clear by the vehicle's half width. Built
// from what the scene shows, for the autopilot alone: the scene's own mesh, if any, is sized for
// its walkers and stays as it is.

#include <memory>
#include <vector>

#include "autopilot/Ground.h"
#include "platform/core/Ref.h"

namespace farm {
class NavMeshData;
class SceneObject;
}  // namespace farm

namespace farm::autopilot {

class DrivingNavMesh {
public:
    DrivingNavMesh();
    ~DrivingNavMesh();

    /// Whether the last build holds both points, for a vehicle this wide.
    bool Covers(Vector2 a, Vector2 b, float halfWidth) const;
    /// Builds over the rectangle round `a` and `b` (with a margin), leaving out `driven` (the
    /// vehicle itself and what hangs on it). False (and no mesh) when nothing could be built.
    bool Build(Vector2 a, Vector2 b, float halfWidth, const SceneObject* driven);
    void Forget();

    NavMeshData* data() const { return _data.get(); }

private:
    std::shared_ptr<NavMeshData> _data;
    Vector2 _min{0, 0}, _max{0, 0};
    float _halfWidth = 0;
};

}  // namespace farm::autopilot
