/*
 * Adds the menu's component types to the shared ComponentRegistry instance with one Register call
 * per type, so a new menu component needs its own call here too.
 */
#include "menu/RegisterMenu.h"

#include "menu/ChooseNextMenu.h"
#include "menu/MenuController.h"
#include "menu/MenuKeyboard.h"
#include "menu/MenuPages.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace farm {

void RegisterMenuComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<MenuController>();
    r.Register<ChooseNextMenu>();
    r.Register<ChooseSteering>();
    r.Register<MenuPages>();
    r.Register<MenuKeyboard>();
}

}  // namespace farm
