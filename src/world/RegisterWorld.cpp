/*
 * Hands the world's component types to the one shared registry, a template call for each; a type
 * joins them with its include and a line in the function.
 */
#include "world/RegisterWorld.h"

#include "platform/core/ComponentRegistry.h"
#include "world/BillboardSprite.h"
#include "world/ChangeNPCImage.h"
#include "world/CullDistances.h"
#include "world/DayNightController.h"
#include "world/FadeNearCamera.h"
#include "world/LitAtNight.h"
#include "world/MonoPull.h"
#include "world/OpenCloseBarrier.h"
#include "world/PlayerCloseToTarget.h"
#include "world/WorldClockText.h"

namespace farm {

void RegisterWorldComponents() {
    ComponentRegistry::Instance().Register<BillboardSprite>();
    ComponentRegistry::Instance().Register<ChangeNPCImage>();
    ComponentRegistry::Instance().Register<CullDistances>();
    ComponentRegistry::Instance().Register<DayNightController>();
    ComponentRegistry::Instance().Register<FadeNearCamera>();
    // LitAtNight, like WorldClockText below, looks up the day-night controller through Current()
    // when it runs, so the order of these lines is not what ties them together.
    ComponentRegistry::Instance().Register<LitAtNight>();
    ComponentRegistry::Instance().Register<MonoPull>();
    ComponentRegistry::Instance().Register<OpenCloseBarrier>();
    ComponentRegistry::Instance().Register<PlayerCloseToTarget>();
    ComponentRegistry::Instance().Register<WorldClockText>();
}

}  // namespace farm
