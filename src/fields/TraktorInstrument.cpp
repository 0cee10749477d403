/*
 * Records the coupling joint's original anchor and, for an instrument that is part of the driven
 * vehicle, selects it whenever it is enabled.
 */
#include "fields/TraktorInstrument.h"

#include "fields/FieldsController.h"
#include "platform/physics/ConfigurableJoint.h"
#include "session/Session.h"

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
    // The vehicle is looked up a frame after enabling, not in the middle of it.
    co_await Wait::NextFrame();
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    // A joint marks a towed instrument, which is not selected here even when it hangs under the
    // vehicle.
    if (GetComponent<ConfigurableJoint>() || !driven || !transform()->IsChildOf(driven)) co_return;
    if (FieldsController* controller = session->Find<FieldsController>()) controller->ChangeInstrument(type);
}

}  // namespace farm
