/*
 * Triggers the working animation when the fields controller announces that a vehicle changed a
 * field. Start subscribes ApplyAnimation to that event, and the instrument type it carries decides
 * whose animator is triggered.
 */
#include "fields/VehicleAnimations.h"

#include <string>

#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "platform/anim/Animator.h"
#include "session/Session.h"

namespace farm {

void VehicleAnimations::Start() {
    if (FieldsController* controller = Session::Controller<FieldsController>())
        untilDestroyed += controller->FieldChangedByVehicle.Add(
            [this](TraktorInstrumentType type) { ApplyAnimation(type); }, this);
}

void VehicleAnimations::ApplyAnimation(TraktorInstrumentType type) {
    Session* session = Session::Current();
    if (!session) return;
    SceneObject* worker = nullptr;
    // A towed type is animated on the instrument now coupled; the harvester has none, so the
    // driven vehicle's own object is used.
    if (type != TraktorInstrumentType::Harvester) {
        FieldsController* controller = session->Find<FieldsController>();
        if (TraktorInstrument* instrument = controller ? controller->currentInstrument.Get() : nullptr)
            worker = instrument->sceneObject();
    } else if (Transform* driven = session->vehicleTransform()) {
        worker = driven->sceneObject();
    }
    Animator* animator = worker ? worker->GetComponent<Animator>() : nullptr;
    if (!animator) return;
    // Replaced only when an animator was found, so animator() keeps returning the last one
    // triggered.
    _animator = animator;
    animator->SetTrigger(std::string(VEHICLE_WORKS_ANIM_NAME));
}

}  // namespace farm
