/*
 * Registers the ground component types with the shared component registry. GroundTrigger itself is
 * left out: it is only the base of the two trigger types and has no kTypeName or Describe.
 */
#include "ground/RegisterGround.h"

#include "ground/Deformable.h"
#include "ground/Deformer.h"
#include "ground/GroundTriggers.h"
#include "ground/RoughRide.h"
#include "ground/SoftGroundGrip.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterGroundComponents() {
    ComponentRegistry::Instance().Register<Deformable>();
    ComponentRegistry::Instance().Register<Deformer>();
    ComponentRegistry::Instance().Register<DirtTrigger>();
    ComponentRegistry::Instance().Register<SnowTrigger>();
    ComponentRegistry::Instance().Register<RoughRide>();
    ComponentRegistry::Instance().Register<SoftGroundGrip>();
}

}  // namespace farm
