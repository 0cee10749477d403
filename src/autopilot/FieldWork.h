#pragma once
// What a driver sizes up before working a field: the field's rectangle, and the working width
// and reach of the tool on the vehicle (a harvester's header).

#include <vector>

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

/// A rectangle over `points` (cut-grass piles) for passes along their longer spread, each end
/// lengthened by `runOut` metres; false when there are none.
bool AreaOver(const std::vector<Vector2>& points, float runOut, CoverageArea& out);

/// The working tool on the vehicle: a child tagged "Instrument" with a box. False when it has none.
bool ToolOf(const VehicleController& vehicle, const VehicleState& seen, Tool& out);

}  // namespace farm::autopilot
