/*
 * Enters the dairy's component types in the shared component registry through one call; a new
 * dairy component needs its own Register line here as well as its include.
 */
#include "dairy/RegisterDairy.h"

#include "dairy/Cow.h"
#include "dairy/CowFeeder.h"
#include "dairy/KUHN.h"
#include "dairy/MilkStation.h"
#include "dairy/MilkTruck.h"
#include "dairy/UploadArea.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterDairyComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Cow>();
    r.Register<CowWaypoint>();
    r.Register<CowFeeder>();
    r.Register<MilkStation>();
    r.Register<MilkTruck>();
    r.Register<KUHN>();
    r.Register<UploadArea>();
}

}  // namespace farm
