#include "world/RegisterWorld.h"

#include "platform/core/ComponentRegistry.h"
#include "world/DayNightController.h"
#include "world/FadeNearCamera.h"
#include "world/LitAtNight.h"
#include "world/MonoPull.h"
#include "world/WorldClockText.h"

namespace farm {

void RegisterWorldComponents() {
    ComponentRegistry::Instance().Register<DayNightController>();
    ComponentRegistry::Instance().Register<FadeNearCamera>();
    ComponentRegistry::Instance().Register<LitAtNight>();
    ComponentRegistry::Instance().Register<MonoPull>();
    ComponentRegistry::Instance().Register<WorldClockText>();
}

}  // namespace farm
