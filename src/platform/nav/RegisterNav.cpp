/*
 * Adds NavMeshSurface to the shared ComponentRegistry instance; RegisterNavComponents holds no
 * state itself.
 */
#include "platform/nav/RegisterNav.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/nav/NavMeshSurface.h"

namespace farm {

void RegisterNavComponents() {
    ComponentRegistry::Instance().Register<NavMeshSurface>();
}

}  // namespace farm
