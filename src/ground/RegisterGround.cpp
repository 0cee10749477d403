#include "ground/RegisterGround.h"

#include "ground/GroundTriggers.h"
#include "ground/SoftGroundGrip.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterGroundComponents() {
    ComponentRegistry::Instance().Register<DirtTrigger>();
    ComponentRegistry::Instance().Register<SnowTrigger>();
    ComponentRegistry::Instance().Register<SoftGroundGrip>();
}

}  // namespace farm
