/*
 * Adds the walker, the switch between walking and driving, the floating joystick, the canvas
 * switch and the look area to the shared component registry, each by its type.
 */
#include "walking/RegisterWalking.h"

#include "platform/core/ComponentRegistry.h"
#include "walking/FirstPersonControllerGUI.h"
#include "walking/JoystickDraw.h"
#include "walking/LookArea.h"
#include "walking/PlayerWalker.h"
#include "walking/WalkingSwitch.h"

namespace farm {

void RegisterWalkingComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<PlayerWalker>();
    r.Register<WalkingSwitch>();
    r.Register<JoystickDraw>();
    r.Register<FirstPersonControllerGUI>();
    r.Register<LookArea>();
}

}  // namespace farm
