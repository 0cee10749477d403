#include "autopilot/RoutePlanner.h"

#include <algorithm>
#include "autopilot/PathShapes.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "traffic/BotController.h"

namespace farm::autopilot {
namespace {
constexpr float kMargin = 1.0f;     // metres between the vehicle's side and a wall it drives round
constexpr float kTurnFirst = 0.8f;  // radians off the heading beyond which the route starts with a turn

// A turn at `radius` from `start` (heading `heading`) towards `towards`, until the vehicle points
// at it; returns where the turn ends (the start when it needs none or cannot make it).
Vector2 AddStartTurn(DrivePath& path, Vector2 start, Vector2 heading, Vector2 towards, float radius) {
    const Vector2 to = towards - start;
    if (glm::length(to) < 1e-3f) return start;
    const float off = std::acos(std::clamp(glm::dot(Normalized(to), heading), -1.0f, 1.0f));
    if (off < kTurnFirst) return start;
    const float side = glm::dot(to, RightOf(heading)) >= 0 ? 1.0f : -1.0f;  // +1: turn right
    const Vector2 center = start + RightOf(heading) * (side * radius);
    if (glm::distance(center, towards) < radius * 1.05f)
        return start;              // inside the circle: no turn reaches it
    constexpr float kStep = 0.5f;  // metres of arc between points
    const Vector2 fromCenter = start - center;
    Vector2 at = start;
    for (float angle = kStep / radius; angle < 2 * kPi; angle += kStep / radius) {
        // Turning right is clockwise seen from above: negative angles in (x, z).
        const float a = -side * angle;
        const Vector2 radial{fromCenter.x * std::cos(a) - fromCenter.y * std::sin(a),
                             fromCenter.x * std::sin(a) + fromCenter.y * std::cos(a)};
        at = center + radial;
        path.Add(at);
        const Vector2 tangent = Normalized(Vector2{-radial.y, radial.x} * -side);
        if (glm::dot(Normalized(towards - at), tangent) > 0.995f) break;
    }
    return at;
}
constexpr float kLaneStep = 8.0f;  // metres between the points of a stretch kept to its lane

bool TrafficOut() {
    const BotController* bots = BotController::Instance;
    return bots && bots->SpawnedCount() > 0;
}

}  // namespace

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

bool RoutePlanner::PlanLegs(const Vector3& from, std::span<const Vector3> detours, const Vector3& goal,
                            NavMeshData* mesh) {
    _corners.clear();
    _corners.push_back(Flat(from));
    bool allOnMesh = true;
    Vector3 legStart = from;
    for (const Vector3& detour : detours) {
        allOnMesh = AddLeg(mesh, legStart, detour) && allOnMesh;
        legStart = detour;
    }
    allOnMesh = AddLeg(mesh, legStart, goal) && allOnMesh;
    if (detours.empty() && _roads.Read()) {
        float direct = 0;
        for (size_t i = 1; i < _corners.size(); ++i) direct += glm::distance(_corners[i - 1], _corners[i]);
        if (_roads.Route(Flat(from), Flat(goal), direct, _roadPoints)) {
            // Onto the road across country, along it point by point, and off it to the goal.
            _corners.resize(1);
            allOnMesh = AddLeg(mesh, from, _roadPoints.front());
            for (size_t i = 1; i < _roadPoints.size(); ++i) _corners.push_back(Flat(_roadPoints[i]));
            allOnMesh = AddLeg(mesh, _roadPoints.back(), goal) && allOnMesh;
        }
    }
    if (TrafficOut() && (!_roads.empty() || _roads.Read())) KeepRight();
    return allOnMesh;
}

// With traffic about, a stretch driven along a road keeps to its right-hand lane: points every
// few metres moved over, the trip's start and end where they are.
void RoutePlanner::KeepRight() {
    _kept.clear();
    _kept.push_back(_corners.front());
    for (size_t i = 1; i < _corners.size(); ++i) {
        const Vector2 a = _corners[i - 1], b = _corners[i];
        const float length = glm::distance(a, b);
        if (length < 0.01f) continue;
        const Vector2 direction = (b - a) / length;
        const int steps = int(length / kLaneStep);
        for (int k = 1; k <= steps; ++k) {
            const Vector2 p = a + direction * (float(k) * kLaneStep);
            if (glm::distance(p, b) < kLaneStep * 0.5f) break;
            _kept.push_back(p + _roads.ToRightLane(p, direction));
        }
        const bool last = i + 1 == _corners.size();
        _kept.push_back(last ? b : b + _roads.ToRightLane(b, direction));
    }
    _corners.swap(_kept);
}

bool RoutePlanner::Plan(const Vector3& from, Vector2 heading, std::span<const Vector3> detours,
                        const Vector3& goal, float turnRadius, float halfWidth, NavMeshData* mesh,
                        DrivePath& path) {
    bool allOnMesh = PlanLegs(from, detours, goal, mesh);
    if (path.empty() && _corners.size() >= 2) {
        // A route that starts with a turn round is planned again from where the turn ends: the
        // straight on from there is what has to keep clear of walls, not the one from the start.
        path.Add(Flat(from));
        const Vector2 turnEnd = AddStartTurn(path, Flat(from), heading, _corners[1], turnRadius);
        if (glm::distance(turnEnd, Flat(from)) > 0.5f)
            allOnMesh = PlanLegs(Lift(turnEnd, from.y), detours, goal, mesh);
    }
    // The mesh keeps its own agent's radius from walls; a wider vehicle needs more, and a margin.
    const auto active = NavMesh::data();
    const NavMeshData* used = mesh ? mesh : active.get();
    const float agentRadius = used ? used->settings().agentRadius : 0.0f;
    AddCorners(from, heading, turnRadius, std::max(0.0f, halfWidth + kMargin - agentRadius), path);
    return allOnMesh;
}

void RoutePlanner::PlanStraight(const Vector3& from, Vector2 heading, std::span<const Vector3> detours,
                                const Vector3& goal, float turnRadius, DrivePath& path) {
    _corners.clear();
    _corners.push_back(Flat(from));
    for (const Vector3& detour : detours) _corners.push_back(Flat(detour));
    _corners.push_back(Flat(goal));
    AddCorners(from, heading, turnRadius, 0.0f, path);
}

void RoutePlanner::AddCorners(const Vector3& from, Vector2 heading, float turnRadius, float wallMargin,
                              DrivePath& path) {
    if (path.empty() && _corners.size() >= 2) {
        path.Add(Flat(from));
        _corners[0] = AddStartTurn(path, _corners[0], heading, _corners[1], turnRadius);
    }
    AddRoundedPolyline(path, _corners, turnRadius, wallMargin);
}

}  // namespace farm::autopilot
