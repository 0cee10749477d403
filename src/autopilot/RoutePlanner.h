#pragma once
// The way from the vehicle to a goal over the scene's navigation mesh: the mesh's corners, joined
// by legs whose corners are rounded to the vehicle's turning circle. Without a mesh (or when the
// search fails) the route is straight. Detours, points the route must pass first, are what the
// stuck recovery adds when the straight way is blocked.

#include <span>
#include <vector>

#include "autopilot/DrivePath.h"
#include "autopilot/RoadNetwork.h"
#include "platform/nav/NavMeshPath.h"

namespace farm {
class NavMeshData;
}

namespace farm::autopilot {

class RoutePlanner {
public:
    RoutePlanner() { _corners.reserve(NavMeshPath::kMaxCorners + 8); }

    /// Appends the route from `from` (the vehicle heading along `heading`) through `detours` to
    /// `goal` to `path`, for a vehicle `halfWidth` metres wide either side, over `mesh` (else the
    /// scene's active one). A long trip goes along the scene's roads when that is quicker. A route
    /// that leaves to the side or behind starts with a turn onto it.
    /// Returns true when the navigation mesh gave every leg.
    bool Plan(const Vector3& from, Vector2 heading, std::span<const Vector3> detours, const Vector3& goal,
              float turnRadius, float halfWidth, NavMeshData* mesh, DrivePath& path);
    /// The same route drawn straight through `detours` to `goal`, past no mesh or road: the run-in
    /// to something the vehicle means to touch, which any mesh holds as an obstacle.
    void PlanStraight(const Vector3& from, Vector2 heading, std::span<const Vector3> detours,
                      const Vector3& goal, float turnRadius, DrivePath& path);

private:
    void AddCorners(const Vector3& from, Vector2 heading, float turnRadius, float wallMargin,
                    DrivePath& path);
    bool AddLeg(NavMeshData* mesh, const Vector3& from, const Vector3& to);
    /// The corners from `from` through `detours` to `goal`, by road when that is shorter.
    bool PlanLegs(const Vector3& from, std::span<const Vector3> detours, const Vector3& goal,
                  NavMeshData* mesh);

    NavMeshPath _nav;
    void KeepRight();

    std::vector<Vector2> _corners;
    std::vector<Vector2> _kept;
    RoadNetwork _roads;
    std::vector<Vector3> _roadPoints;
};

}  // namespace farm::autopilot
