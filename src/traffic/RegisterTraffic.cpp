/*
 * Adds the traffic component types to the one shared registry, in a single call.
 */
#include "traffic/RegisterTraffic.h"

#include "platform/core/ComponentRegistry.h"
#include "traffic/BotController.h"
#include "traffic/CarAI.h"
#include "traffic/CarOptimizer.h"
#include "traffic/TrafficKnock.h"
#include "traffic/TrafficLight.h"
#include "traffic/Waypoint.h"

namespace farm {

void RegisterTrafficComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Waypoint>();
    // TrafficManager and DrawWp are declared in Waypoint.h, so they have no include of their own
    // here.
    r.Register<TrafficManager>();
    r.Register<DrawWp>();
    r.Register<CarAI>();
    r.Register<CarOptimizer>();
    r.Register<BotController>();
    r.Register<TrafficLight>();
    r.Register<TrafficKnock>();
}

}  // namespace farm
