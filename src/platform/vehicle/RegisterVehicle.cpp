/*
 * Adds the vehicle controller, its cameras and the per-vehicle camera settings to the shared
 * component registry, so a single call covers them together.
 */
#include "platform/vehicle/RegisterVehicle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace farm {

void RegisterVehicleComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<VehicleController>();
    r.Register<ChaseCamera>();
    r.Register<OrbitCamera>();
    r.Register<FixedCamera>();
    r.Register<CameraSettings>();
}

}  // namespace farm
