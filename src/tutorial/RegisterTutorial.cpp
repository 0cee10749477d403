/*
 * Adds the tutorial window and the per-level switch of scene objects to the shared component
 * registry.
 */
#include "tutorial/RegisterTutorial.h"

#include "platform/core/ComponentRegistry.h"
#include "tutorial/SetObjActiveOnLevel.h"
#include "tutorial/TutorialMessages.h"

namespace farm {

void RegisterTutorialComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<TutorialMessages>();
    r.Register<SetObjActiveOnLevel>();
}

}  // namespace farm
