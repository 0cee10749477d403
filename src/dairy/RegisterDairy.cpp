#include "dairy/RegisterDairy.h"

#include "dairy/Cow.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterDairyComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Cow>();
    r.Register<CowWaypoint>();
}

}  // namespace farm
