#pragma once

namespace farm {
/// The vehicle controller and the driving cameras.
void RegisterVehicleComponents();
}  // namespace farm
