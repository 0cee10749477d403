/*
 * Lists a light in the current RenderRegistry from OnEnable to OnDisable, with the destructor
 * removing one that is destroyed while still marked as registered.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"

namespace farm {

Light::~Light() {
    if (_registered)
        if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
}

void Light::OnEnable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) {
        registry->Add(*this);
        _registered = true;
    }
}

void Light::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
    _registered = false;
}

}  // namespace farm
