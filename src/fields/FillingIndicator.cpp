#include "fields/FillingIndicator.h"

#include <random>

#include "game/GameManager.h"
#include "platform/render/Camera.h"

namespace farm {
namespace {

float RandomFraction() {
    static std::minstd_rand random{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

}  // namespace

void FillingIndicator::Start() {
    objectTransform = transform();
    if (Camera* main = Camera::main()) cameraTransform = main->transform();
    if (GameManager* gm = GameManager::instance) playerPerson = gm->playerPerson;
    StartRoutine(FaceCameraNowAndThen(), "FaceCameraNowAndThen");
    FaceCamera();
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
    const double shortWait = 1.5 + RandomFraction();
    const double longWait = 10.0 + 3.0 * RandomFraction();
    while (true) {
        const float distance = FaceCamera();
        co_await Wait::Seconds(distance < kNearDistance ? shortWait : longWait);
    }
}

}  // namespace farm
