#include "settings/RegisterSettings.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/KeyActions.h"
#include "settings/SettingsPage.h"

namespace farm {

void RegisterSettingsComponents() {
    RegisterKeyActions();
    ComponentRegistry::Instance().Register<SettingsPage>();
}

}  // namespace farm
