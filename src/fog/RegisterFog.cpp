/*
 * Enters five component types in the single shared component registry; a further type needs its
 * own Register call here and its header among the includes above.
 */
#include "fog/RegisterFog.h"

#include "fog/ExploredMap.h"
#include "fog/FogMap.h"
#include "fog/FogOfWar.h"
#include "fog/FogOfWarSecondary.h"
#include "fog/FogOfWarUnit.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterFogComponents() {
    ComponentRegistry::Instance().Register<FogOfWar>();
    ComponentRegistry::Instance().Register<FogOfWarUnit>();
    ComponentRegistry::Instance().Register<FogOfWarSecondary>();
    ComponentRegistry::Instance().Register<FogMap>();
    ComponentRegistry::Instance().Register<ExploredMap>();
}

}  // namespace farm
