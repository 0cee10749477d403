#include "RegisterComponents.h"

#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterComponents() {
    [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace farm
