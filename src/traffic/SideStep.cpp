#include "traffic/SideStep.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace farm {
namespace {

constexpr float kBodyHeight = 1.0f;  // its side rays go at its waist
constexpr float kMargin = 0.4f;      // room beyond the spot itself
constexpr float kArrived = 0.05f;

}  // namespace

bool SideStep::Begin(const Transform& walker, const Vector3& threat, Rigidbody* own) {
    const Vector3 feet = walker.position();
    Vector3 right = walker.right();
    right.y = 0;
    if (glm::length(right) < 0.01f) return false;
    right = glm::normalize(right);
    // Away from the vehicle; with it straight ahead or behind, to the right first.
    const float vehicleSide = glm::dot(threat - feet, right);
    const Vector3 first = vehicleSide > 0.3f ? -right : right;
    for (const Vector3& side : {first, -first}) {
        if (!HasRoom(feet, side, own)) continue;
        _from = feet;
        _to = feet + side * kWidth;
        _phase = Phase::Out;
        _asideFor = 0;
        return true;
    }
    return false;
}

// Nothing solid at its waist on the way out, and ground under the spot no higher or lower than a
// step (not off the edge of the station's platform).
bool SideStep::HasRoom(const Vector3& feet, const Vector3& side, Rigidbody* own) {
    constexpr auto kSolid = QueryTriggerInteraction::Ignore;
    const Vector3 waist = feet + math::kUp * kBodyHeight;
    if (Physics::RaycastNonAlloc(waist, side, _hits, kWidth + kMargin, Physics::kDefaultRaycastLayers, kSolid,
                                 own) > 0)
        return false;
    const Vector3 above = feet + side * kWidth + math::kUp * kBodyHeight;
    const int n = Physics::RaycastNonAlloc(above, -math::kUp, _hits, kBodyHeight + kStep,
                                           Physics::kDefaultRaycastLayers, kSolid, own);
    for (const RaycastHit& hit : std::span<const RaycastHit>(_hits.data(), size_t(n)))
        if (std::abs(hit.point.y - feet.y) <= kStep) return true;
    return false;
}

bool SideStep::Tick(Transform& walker, float speed, float damping, float dt, bool pathClear) {
    if (_phase == Phase::Aside) {
        _asideFor += dt;
        if (!pathClear || _asideFor < kMinAside) return false;
        _phase = Phase::Back;
    }
    if (_phase == Phase::None) return false;
    const Vector3 goal = _phase == Phase::Out ? _to : _from;
    const Vector3 to = goal - walker.position();
    const float left = glm::length(to);
    const float stride = speed * dt;
    if (left <= std::max(stride, kArrived)) {
        walker.SetPosition(goal);
        _phase = _phase == Phase::Out ? Phase::Aside : Phase::None;
        return false;
    }
    const Vector3 way = to / left;
    Vector3 flat = way;
    flat.y = 0;
    if (glm::length(flat) > 0.01f)
        walker.SetRotation(glm::slerp(walker.rotation(), math::LookRotation(glm::normalize(flat)),
                                      std::clamp(dt * damping * 2, 0.0f, 1.0f)));
    walker.SetPosition(walker.position() + way * stride);
    return true;
}

}  // namespace farm
