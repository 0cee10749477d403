/*
 * Enters the control components in the one shared ComponentRegistry, with a Register call for each
 * type. None of the control headers shown here registers its own class, so a new control needs its
 * include and its own call in this function.
 */
#include "controls/RegisterControls.h"

#include "controls/CarWheelRotator.h"
#include "controls/ControlMarkers.h"
#include "controls/HideSteeringWheel.h"
#include "controls/HoldAxisButton.h"
#include "controls/HornButton.h"
#include "controls/SliderKostil.h"
#include "controls/SteeringWheelDrag.h"
#include "controls/TouchDriveControls.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterControlsComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<HornButton>();
    r.Register<HoldAxisButton>();
    r.Register<HideSteeringWheel>();
    r.Register<SteeringWheelDrag>();
    r.Register<TouchDriveControls>();
    r.Register<CarWheelRotator>();
    r.Register<SliderKostil>();
    r.Register<CraneMode>();
    r.Register<DriveMode>();
    r.Register<AutoHide>();
}

}  // namespace farm
