/*
 * Enters the component types of the towing, winch, rope, logging and tree-felling code in the
 * shared component registry, with one line for each type. The types appear here only as template
 * arguments, so each header that declares one must be included above.
 */
#include "towing/RegisterTowing.h"

#include "platform/core/ComponentRegistry.h"
#include "towing/CarEvacuation.h"
#include "towing/DamageController.h"
#include "towing/EvacuationFinish.h"
#include "towing/HauledLog.h"
#include "towing/LevelVehicle.h"
#include "towing/ObjectBreaker.h"
#include "towing/Rope.h"
#include "towing/Tow.h"
#include "towing/TowController.h"
#include "towing/TowForkLift.h"
#include "towing/TowGear.h"
#include "towing/TowModeText.h"
#include "towing/WinchLogic.h"

namespace farm {

void RegisterTowingComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<CarEvacuation>();
    r.Register<Tow>();
    r.Register<TowController>();
    r.Register<DamageController>();
    r.Register<EvacuationZone>();
    r.Register<TowGear>();
    r.Register<PlayerAnimSounds>();
    r.Register<LevelVehicle>();
    r.Register<EvacuationFinish>();
    r.Register<TowForkLift>();
    r.Register<TowModeText>();
    r.Register<WinchLogic>();
    r.Register<Rope>();
    r.Register<HauledLog>();
    r.Register<LogKostil>();
    r.Register<LoggingTruckLog>();
    r.Register<LogTrigger>();
    r.Register<LogDestroy>();
    r.Register<LogsLoadTrigger>();
    r.Register<HarvesterHandHandler>();
    r.Register<LogsSpawnPoint>();
    r.Register<ObjectBreaker>();
    r.Register<BreakableObject>();
    r.Register<HarvesterHand>();
    r.Register<TreesKostil>();
}

}  // namespace farm
