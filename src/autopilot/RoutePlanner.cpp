#include "autopilot/RoutePlanner.h"

#include <algorithm>
#include "autopilot/PathShapes.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"

namespace farm::autopilot {
namespace {
constexpr float kMargin = 1.0f;  // metres between the vehicle's side and a wall it drives round
}

bool RoutePlanner::AddLeg(NavMeshData* mesh, const Vector3& from, const Vector3& to) {
    const bool searched = mesh ? mesh->CalculatePath(from, to, NavMesh::kAllAreas, _nav)
                               : NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, _nav);
    // A partial path ends where the mesh comes nearest the goal; the last bit is driven straight.
    const bool found =
        searched && _nav.status() != NavMeshPathStatus::PathInvalid && _nav.corners().size() >= 2;
    if (found) {
        for (size_t i = 1; i < _nav.corners().size(); ++i) _corners.push_back(Flat(_nav.corners()[i]));
        // The mesh ends where the goal was snapped to it; the goal itself is where to go.
        _corners.back() = Flat(to);
    } else {
        _corners.push_back(Flat(to));
    }
    return found;
}

bool RoutePlanner::Plan(const Vector3& from, std::span<const Vector3> detours, const Vector3& goal,
                        float turnRadius, float halfWidth, NavMeshData* mesh, DrivePath& path) {
    _corners.clear();
    _corners.push_back(Flat(from));
    bool allOnMesh = true;
    Vector3 legStart = from;
    for (const Vector3& detour : detours) {
        allOnMesh = AddLeg(mesh, legStart, detour) && allOnMesh;
        legStart = detour;
    }
    allOnMesh = AddLeg(mesh, legStart, goal) && allOnMesh;
    // The mesh keeps its own agent's radius from walls; a wider vehicle needs more, and a margin.
    const auto active = NavMesh::data();
    const NavMeshData* used = mesh ? mesh : active.get();
    const float agentRadius = used ? used->settings().agentRadius : 0.0f;
    AddRoundedPolyline(path, _corners, turnRadius, std::max(0.0f, halfWidth + kMargin - agentRadius));
    return allOnMesh;
}

}  // namespace farm::autopilot
