#pragma once
// What a driver sizes up before working a field: the field's rectangle, and the working width
// and reach of the tool on the vehicle (a harvester's header).

#include "autopilot/CoveragePlan.h"
#include "autopilot/VehicleState.h"

namespace farm {
class Field;
class VehicleController;
}  // namespace farm

namespace farm::autopilot {

/// The rectangle of the field's grid, the passes along its longer side.
CoverageArea AreaOf(const Field& field);

struct Tool {
    float width = 0;  // metres across
    float ahead = 0;  // metres from the rear axle to its front edge
};

/// The working tool on the vehicle: a child tagged "Instrument" with a box. False when it has none.
bool ToolOf(const VehicleController& vehicle, const VehicleState& seen, Tool& out);

}  // namespace farm::autopilot
