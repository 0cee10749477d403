#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace farm {

Vector3 ChaseCamera::RestingPlace(const Transform& t) const {
    Vector3 back = t.forward();
    back.y = 0;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : math::kForward;
    return t.position() - back * distance + math::kUp * height;
}

void ChaseCamera::Snap() {
    Transform* t = target.Get();
    if (!t) return;
    transform()->SetPosition(RestingPlace(*t));
    transform()->LookAt(t->position() + math::kUp * heightOffset);
}

void ChaseCamera::LateUpdate() {
    Transform* t = target.Get();
    if (!t) return;
    const Vector3 goal = RestingPlace(*t);
    // Frame-rate independent easing; real time so the view settles while the game is paused.
    const float blend = followSpeed <= 0 ? 1.0f : 1.0f - std::exp(-followSpeed * Time::unscaledDeltaTime());
    transform()->SetPosition(glm::mix(transform()->position(), goal, blend));
    transform()->LookAt(t->position() + math::kUp * heightOffset);
}

void OrbitCamera::Turn(float yawDegrees, float pitchDegrees) {
    yaw += yawDegrees;
    pitch = std::clamp(pitch + pitchDegrees, -10.0f, 80.0f);
}

void OrbitCamera::LateUpdate() {
    Transform* t = target.Get();
    if (!t) return;
    const Quaternion turn = math::FromEuler({pitch, yaw, 0});
    transform()->SetPosition(t->position() - turn * math::kForward * distance);
    transform()->LookAt(t->position());
}

void FixedCamera::LateUpdate() {
    if (Transform* t = target.Get(); t && tracking) transform()->LookAt(t->position());
}

}  // namespace farm
