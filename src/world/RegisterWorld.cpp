/*
 * Enters FadeNearCamera and MonoPull in the shared ComponentRegistry; a further world component
 * needs its line here.
 */
#include "world/RegisterWorld.h"

#include "platform/core/ComponentRegistry.h"
#include "world/FadeNearCamera.h"
#include "world/MonoPull.h"

namespace farm {

void RegisterWorldComponents() {
    ComponentRegistry::Instance().Register<FadeNearCamera>();
    ComponentRegistry::Instance().Register<MonoPull>();
}

}  // namespace farm
