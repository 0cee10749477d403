/*
 * Adds the engine sound component to the shared registry when called.
 */
#include "sound/RegisterSound.h"

#include "platform/core/ComponentRegistry.h"
#include "sound/EngineSound.h"

namespace farm {

void RegisterSoundComponents() {
    ComponentRegistry::Instance().Register<EngineSound>();
}

}  // namespace farm
