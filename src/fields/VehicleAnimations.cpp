#include "fields/VehicleAnimations.h"

#include <string>

#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "game/GameManager.h"
#include "platform/anim/Animator.h"

namespace farm {

void VehicleAnimations::Start() {
    GameManager* gm = GameManager::instance;
    if (FieldsController* controller = gm ? gm->fieldsController.Get() : nullptr)
        untilDestroyed += controller->FieldChangedByVehicle.Add(
            [this](TraktorInstrumentType type) { ApplyAnimation(type); }, this);
}

void VehicleAnimations::ApplyAnimation(TraktorInstrumentType type) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    SceneObject* worker = nullptr;
    if (type != TraktorInstrumentType::Harvester) {
        FieldsController* controller = gm->fieldsController.Get();
        if (TraktorInstrument* instrument = controller ? controller->currentInstrument.Get() : nullptr)
            worker = instrument->sceneObject();
    } else if (Transform* driven = gm->playerTransform.Get()) {
        worker = driven->sceneObject();
    }
    Animator* animator = worker ? worker->GetComponent<Animator>() : nullptr;
    if (!animator) return;
    _animator = animator;
    animator->SetTrigger(std::string(VEHICLE_WORKS_ANIM_NAME));
}

}  // namespace farm
