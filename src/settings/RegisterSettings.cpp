/*
 * Defines the game's key actions, then adds the settings page and the key hint to the component
 * registry.
 */
#include "settings/RegisterSettings.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/KeyActions.h"
#include "settings/KeyHint.h"
#include "settings/SettingsPage.h"

namespace farm {

void RegisterSettingsComponents() {
    RegisterKeyActions();
    ComponentRegistry::Instance().Register<SettingsPage>();
    ComponentRegistry::Instance().Register<KeyHint>();
}

}  // namespace farm
