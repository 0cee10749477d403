/*
 * Reads the vehicle's tow mode each frame and rewrites the label only when it differs; a missing
 * vehicle or controller counts as off.
 */
#include "towing/TowModeText.h"

#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace farm {

void TowModeText::Update() {
    SceneObject* v = vehicle.Get();
    const VehicleController* c = v ? v->GetComponent<VehicleController>() : nullptr;
    Text* t = GetComponent<Text>();
    if (!t) return;
    const char* shown = c && c->towMode ? kOn : kOff;
    if (t->text != shown) t->text = shown;
}

}  // namespace farm
