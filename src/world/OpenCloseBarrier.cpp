#include "world/OpenCloseBarrier.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "world/PlayerTag.h"

namespace farm {

void OpenCloseBarrier::Start() {
    TakeClosedPose();
    if (!arm) Log::Warning("OpenCloseBarrier on '" + sceneObject()->name() + "' has no arm to swing");
}

void OpenCloseBarrier::TakeClosedPose() {
    if (_posed) return;
    if (Transform* t = arm.Get()) {
        _closed = t->localRotation();
        _open = math::FromEuler(openAngles);
        _posed = true;
    }
}

void OpenCloseBarrier::OnDisable() {
    // It wakes up again closed: what was inside enters anew.
    _inside = 0;
    SwingTo(0);
}

bool OpenCloseBarrier::OpensFor(const Collider& other) const {
    return std::any_of(openFor.begin(), openFor.end(),
                       [&](const std::string& tag) { return IsTagged(other, tag); });
}

void OpenCloseBarrier::OnTriggerEnter(Collider& other) {
    if (!OpensFor(other)) return;
    if (++_inside == 1) Trace("opens for ", other);
}

void OpenCloseBarrier::OnTriggerExit(Collider& other) {
    if (!OpensFor(other) || _inside == 0) return;
    if (--_inside == 0) Trace("closes behind ", other);
}

void OpenCloseBarrier::Trace(std::string_view what, const Collider& other) const {
    // A traffic car drives in during frames that allocate nothing: the line is made only when shown,
    // and only for the player (the cars pass all day, and a test's frames show debug lines).
    if (Log::Level() != LogLevel::Debug || IsTagged(other, "TrafficCar")) return;
    Log::Debug("OpenCloseBarrier: " + sceneObject()->name() + " " + std::string(what) +
               other.sceneObject()->name());
}

void OpenCloseBarrier::SwingTo(float share) {
    _share = std::clamp(share, 0.0f, 1.0f);
    TakeClosedPose();
    if (Transform* t = arm.Get(); t && _posed) {
        // Eased at both ends, as a motor starts and stops the arm.
        const float eased = _share * _share * (3 - 2 * _share);
        t->SetLocalRotation(glm::slerp(_closed, _open, eased));
    }
}

void OpenCloseBarrier::Update() {
    // Follows the wish of the moment: it turns back at once when a vehicle comes while the arm is
    // closing. A frame of a barrier at rest costs one comparison.
    const float target = _inside > 0 ? 1.0f : 0.0f;
    if (_share == target) return;
    const float step = Time::deltaTime() / std::max(swingSeconds, 0.05f);
    SwingTo(target > _share ? std::min(target, _share + step) : std::max(target, _share - step));
}

}  // namespace farm
