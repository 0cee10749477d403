#include "debug/RegisterDebug.h"

#include "debug/Cheats.h"
#include "debug/TakeScreenshot.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterDebugComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Cheats>();
    r.Register<TakeScreenshot>();
}

}  // namespace farm
