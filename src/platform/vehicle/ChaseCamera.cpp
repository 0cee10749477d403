#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace farm {
namespace {
constexpr float kWallGap = 0.4f;  // metres kept between the camera and what it stops at
constexpr float kNearest = 1.5f;  // metres from the point looked at, at the closest
}  // namespace

Vector3 ChaseCamera::RestingPlace(const Transform& t) const {
    Vector3 back = t.forward();
    back.y = 0;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : math::kForward;
    return t.position() - back * distance * zoom + math::kUp * height * zoom;
}

bool ChaseCamera::Unblocked(const Vector3& from, Vector3& place) const {
    const Vector3 out = place - from;
    const float length = glm::length(out);
    if (length < kNearest) return false;
    RaycastHit hit;
    if (!Physics::Raycast(from, out, hit, length + kWallGap, obstacleLayers, QueryTriggerInteraction::Ignore))
        return false;
    if (hit.rigidbody) return false;  // something loose: it moves on, the view need not
    place = from + out / length * std::max(kNearest, hit.distance - kWallGap);
    return true;
}

void ChaseCamera::Snap() {
    Transform* t = target.Get();
    if (!t) return;
    const Vector3 look = t->position() + math::kUp * heightOffset;
    Vector3 place = RestingPlace(*t);
    Unblocked(look, place);
    transform()->SetPosition(place);
    transform()->LookAt(look);
}

void ChaseCamera::LateUpdate() {
    Transform* t = target.Get();
    if (!t) return;
    const Vector3 look = t->position() + math::kUp * heightOffset;
    const Vector3 goal = RestingPlace(*t);
    // Frame-rate independent easing; real time so the view settles while the game is paused.
    const float blend = followSpeed <= 0 ? 1.0f : 1.0f - std::exp(-followSpeed * Time::unscaledDeltaTime());
    Vector3 at = glm::mix(transform()->position(), goal, blend);
    // However it eased, it stands on the vehicle's side of a wall.
    Unblocked(look, at);
    transform()->SetPosition(at);
    transform()->LookAt(look);
}

void OrbitCamera::Turn(float yawDegrees, float pitchDegrees) {
    yaw += yawDegrees;
    pitch = std::clamp(pitch + pitchDegrees, -10.0f, 80.0f);
}

void OrbitCamera::LateUpdate() {
    Transform* t = target.Get();
    if (!t) return;
    const Quaternion turn = math::FromEuler({pitch, yaw, 0});
    transform()->SetPosition(t->position() - turn * math::kForward * distance * zoom);
    transform()->LookAt(t->position());
}

void FixedCamera::LateUpdate() {
    if (Transform* t = target.Get(); t && tracking) transform()->LookAt(t->position());
}

}  // namespace farm
