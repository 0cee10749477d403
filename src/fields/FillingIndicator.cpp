/*
 * Keeps a sign readable by rescaling it every frame and turning it at intervals. Start stores the
 * authored scale and the camera references that the later steps rely on; LateUpdate then handles
 * size, while a routine handles direction and picks its next wait from the distance FaceCamera
 * returns.
 */
#include "fields/FillingIndicator.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "platform/render/Camera.h"
#include "session/GameControls.h"
#include "session/Session.h"

namespace farm {
namespace {

// Drawn from the sign's own place, so the signs differ from each other and a replay matches.
std::minstd_rand SignRandom(const Transform& sign) {
    const Vector3 p = sign.position();
    const size_t h = std::hash<std::string>{}(sign.sceneObject()->name()) ^
                     std::hash<float>{}(p.x * 31.0f + p.z * 17.0f + p.y);
    // The remainder plus one lies in 1 to 2147483646, the generator's valid states, so no seed is
    // 0.
    return std::minstd_rand(static_cast<std::uint_fast32_t>(h % 2147483646u) + 1u);
}

}  // namespace

void FillingIndicator::Start() {
    objectTransform = transform();
    _authoredScale = transform()->localScale();
    if (Camera* main = Camera::main()) cameraTransform = main->transform();
    if (GameControls* game = Session::Game()) playerPerson = game->person();
    StartRoutine(FaceCameraNowAndThen(), "FaceCameraNowAndThen");
    FaceCamera();
    KeepScreenSize();
}

void FillingIndicator::LateUpdate() {
    KeepScreenSize();
}

void FillingIndicator::KeepScreenSize() {
    Transform* camera = ActiveCamera();
    Transform* sign = objectTransform.Get();
    if (!camera || !sign) return;
    const float distance = glm::distance(camera->position(), sign->position());
    // At 50 units the scale is 2, at 5 it is 0.2, and at 1 the lower bound lifts 0.04 to 0.1. The
    // inner max keeps the bounds in order, which clamp requires.
    const float scale =
        std::clamp(distance / kAuthoredSizeDistance, kSmallestScale, std::max(kSmallestScale, largestScale));
    const Vector3 wanted = _authoredScale * scale;
    if (!math::NearlyEqual(sign->localScale(), wanted)) sign->SetLocalScale(wanted);
}

Transform* FillingIndicator::ActiveCamera() const {
    const Transform* person = playerPerson.Get();
    Camera* personCamera = firstPersonCharCamera.Get();
    if (person && person->sceneObject()->activeInHierarchy() && personCamera)
        return personCamera->transform();
    return cameraTransform.Get();
}

float FillingIndicator::FaceCamera() {
    Transform* camera = ActiveCamera();
    Transform* sign = objectTransform.Get();
    if (!camera || !sign) return 0;
    sign->SetRotation(math::LookRotation(camera->forward()));
    return glm::distance(camera->position(), sign->position());
}

Routine FillingIndicator::FaceCameraNowAndThen() {
    std::minstd_rand random = SignRandom(*transform());
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    // Drawn once per sign: 1.5 to 2.5 seconds near, 10 to 13 far. Without a camera the distance is
    // 0, so the short wait applies.
    const double shortWait = 1.5 + fraction(random);
    const double longWait = 10.0 + 3.0 * fraction(random);
    while (true) {
        const float distance = FaceCamera();
        co_await Wait::Seconds(distance < kNearDistance ? shortWait : longWait);
    }
}

}  // namespace farm
