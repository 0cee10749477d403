/*
 * Adds the widget component types to the one shared ComponentRegistry, for use in scene data.
 */
#include "platform/ui/RegisterUi.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace farm {

// Each type is listed by hand, so a new widget needs its header included above and a Register line
// here; deriving from Component doesn't add it to this list.
void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Canvas>();
    registry.Register<RectTransform>();
    registry.Register<Text>();
    registry.Register<Image>();
    registry.Register<Button>();
    registry.Register<Slider>();
    registry.Register<Scrollbar>();
    registry.Register<EventTrigger>();
    registry.Register<Joystick>();
    registry.Register<KeyShortcut>();
}

}  // namespace farm
