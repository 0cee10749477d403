/*
 * Makes the camera components known to the component registry, with one Register call for each
 * type; a new camera component needs its own line here.
 */
#include "cameras/RegisterCameras.h"

#include "cameras/CameraMarkers.h"
#include "cameras/CameraShake.h"
#include "cameras/CarCamManager.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterCamerasComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<CameraShake>();
    r.Register<CarCamManager>();
    r.Register<CarCockpitCamera>();
    r.Register<CarWheelCamera>();
    r.Register<AIBrakeZone>();
}

}  // namespace farm
