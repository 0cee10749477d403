#pragma once
// The navigation mesh a driver plans a trip on: the ground of the stretch the trip crosses, with
// everything solid standing on it (buildings, walls, parked vehicles) and every volume that loses
// the game (water, a cliff's edge) cut out, and kept clear by the vehicle's half width. Built
// from what the scene shows, for the autopilot alone: the scene's own mesh, if any, is sized for
// its walkers and stays as it is.
//
// The scene is read on the game thread when a build starts; Recast's work, tens of milliseconds,
// runs on a thread of its own until Take, so no frame waits on it unless Take comes too soon.

#include <future>
#include <memory>
#include <string>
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

    DrivingNavMesh(const DrivingNavMesh&) = delete;
    DrivingNavMesh& operator=(const DrivingNavMesh&) = delete;

    /// Whether the last build (done or under way) holds both points, for a vehicle this wide.
    bool Covers(Vector2 a, Vector2 b, float halfWidth) const;
    /// Starts building over the rectangle round `a` and `b` (with a margin), leaving out `driven`
    /// (the vehicle itself and what hangs on it). The mesh there was is gone; one still under way
    /// is waited for and dropped.
    void Start(Vector2 a, Vector2 b, float halfWidth, const SceneObject* driven);
    bool building() const { return _building.valid(); }
    /// The build under way, waited for if not done, becomes the mesh. Nullptr (and a warning)
    /// when nothing could be built.
    NavMeshData* Take();
    void Forget();

    NavMeshData* data() const { return _data.get(); }

private:
    struct Result {
        std::shared_ptr<NavMeshData> mesh;
        std::string error, summary;
    };

    std::shared_ptr<NavMeshData> _data;
    std::future<Result> _building;
    Vector2 _min{0, 0}, _max{0, 0};
    float _halfWidth = 0;
    double _readMs = 0;  // the game thread's share of the last build
};

}  // namespace farm::autopilot
