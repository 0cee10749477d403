/*
 * Keeps the joint's authored anchor and, each time the instrument is enabled, checks whether it
 * should become the current one.
 */
#include "fields/TraktorInstrument.h"

#include "fields/FieldsController.h"
#include "game/GameManager.h"
#include "platform/physics/ConfigurableJoint.h"

namespace farm {

void TraktorInstrument::Start() {
    if (ConfigurableJoint* joint = GetComponent<ConfigurableJoint>())
        jointConnectedAnchorSettings = joint->connectedAnchor;
}

void TraktorInstrument::OnEnable() {
    StartRoutine(SelectWhenCarried(), "SelectWhenCarried");
}

// The harvester's own header becomes the instrument in use whenever the harvester is shown.
Routine TraktorInstrument::SelectWhenCarried() {
    // Waits a frame before looking at the driven vehicle, which may be set in the same frame as
    // this object is enabled.
    co_await Wait::NextFrame();
    GameManager* gm = GameManager::instance;
    Transform* driven = gm ? gm->playerTransform.Get() : nullptr;
    // A coupling joint marks a towed instrument, which is not selected here; without one, it must
    // belong to the driven vehicle.
    if (GetComponent<ConfigurableJoint>() || !driven || !transform()->IsChildOf(driven)) co_return;
    if (FieldsController* controller = gm->fieldsController.Get()) controller->ChangeInstrument(type);
}

}  // namespace farm
