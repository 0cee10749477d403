/*
 * Keeps a renderer listed in the current registry from OnEnable to OnDisable, and tracks whether
 * its first material is shared or a private copy.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace farm {

Renderer::~Renderer() {
    // Objects freed outside the engine's destruction (engine shutting down) still leave the list.
    if (_registrySlot >= 0)
        if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
    // The new first material counts as shared again, so the next material() call copies it instead
    // of handing out the shared object for changes.
    _ownsMaterial = false;
}

Material* Renderer::material() {
    if (!_ownsMaterial) {
        // A null first entry is treated like an empty list. The copy replaces only the first slot;
        // later sub-mesh materials stay shared.
        auto own = materials.empty() || !materials.front() ? std::make_shared<Material>()
                                                           : std::make_shared<Material>(*materials.front());
        if (materials.empty())
            materials.push_back(own);
        else
            materials.front() = own;
        _ownsMaterial = true;
    }
    return materials.front().get();
}

void Renderer::OnEnable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->Add(*this);
}

void Renderer::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
}

Aabb Renderer::PointBounds() const {
    const Transform* t = transform();
    return {t ? t->position() : Vector3(0), Vector3(0)};
}

}  // namespace farm
