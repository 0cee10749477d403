#include "world/BillboardSprite.h"

#include <bit>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "world/PropRandom.h"

namespace farm {

namespace {

// Where the billboard stands keys its draws: the same map draws the same periods in every run.
uint64_t PlaceKey(const Vector3& p) {
    return (uint64_t(std::bit_cast<uint32_t>(p.x)) << 32) ^ std::bit_cast<uint32_t>(p.z) ^
           (uint64_t(std::bit_cast<uint32_t>(p.y)) << 16);
}

}  // namespace

void BillboardSprite::Start() {
    const uint64_t key = PlaceKey(transform()->position());
    _shortWait = 0.7f + PropRandom01(key, 0);
    _longWait = 10 + 3 * PropRandom01(key, 1);
    if (Transform* camera = ViewCamera()) Align(*camera);
    StartRoutine(Alignment(), "Alignment");
}

Transform* BillboardSprite::ViewCamera() const {
    if (Transform* eyes = firstPersonCharCamera.Get(); eyes && eyes->sceneObject()->activeInHierarchy())
        return eyes;
    const Camera* main = Camera::main();
    return main ? main->transform() : nullptr;
}

void BillboardSprite::Align(const Transform& camera) {
    Vector3 forward = camera.forward();
    if (upright) {
        forward.y = 0;
        // Looking straight down: no way to face is better than the one it has.
        if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return;
    }
    transform()->SetRotation(math::LookRotation(forward));
}

Routine BillboardSprite::Alignment() {
    for (;;) {
        float wait = _longWait;
        if (Transform* camera = ViewCamera()) {
            Align(*camera);
            const Vector3 d = camera->position() - transform()->position();
            wait = WaitAfter(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
        co_await Wait::Seconds(wait);
    }
}

}  // namespace farm
