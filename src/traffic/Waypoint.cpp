/*
 * Ties the fields of a traffic node to the names they are described by; the node has no behaviour
 * of its own here.
 */
#include "traffic/Waypoint.h"

#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace farm {

void Waypoint::Describe(Fields<Waypoint>& f) {
    f("possibleNodes", &Waypoint::possibleNodes)("searchRange", &Waypoint::searchRange)("manual",
                                                                                        &Waypoint::manual);
    f("actionNode", &Waypoint::actionNode)("VertNode", &Waypoint::VertNode)("trafficNode",
                                                                            &Waypoint::trafficNode);
    // On a node listed by a TrafficLight, redLight is just a starting value, as that light's Start
    // overwrites it.
    f("trafficLight", &Waypoint::trafficLight)("redLight", &Waypoint::redLight);
    f("noCollisions", &Waypoint::noCollisions)("graph", &Waypoint::graph);
}

}  // namespace farm
