#pragma once
// What a careful driver does about the traffic: it slows for a car or a walker in its way ahead,
// and waits behind one that stands (at a light, in a queue). One that stands because it waits for
// this very vehicle is not waited for: the two would wait for ever.

#include "autopilot/VehicleState.h"

namespace farm::autopilot {

/// Whether an agent stands in the way within the distance the vehicle needs to stop, measured
/// from `seen` (its origin, heading, half width and speed).
bool TrafficAhead(const VehicleState& seen);

}  // namespace farm::autopilot
