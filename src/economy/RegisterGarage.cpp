/*
 * Enters both garages, the upgrade menu and the showroom turntable in the shared component
 * registry. The ui headers supply the types that the garage headers only forward-declare.
 */
#include "economy/RegisterGarage.h"

#include "economy/GarageMenu.h"
#include "economy/GarageTrailerMenu.h"
#include "economy/ShowroomTurntable.h"
#include "economy/UpgradeController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace farm {

void RegisterGarageComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<GarageMenu>();
    r.Register<GarageTrailerMenu>();
    r.Register<UpgradeController>();
    r.Register<ShowroomTurntable>();
}

}  // namespace farm
