/*
 * Keeps the installed back end in the current RenderRegistry and forwards blits to it; without a
 * registry, SetBackend has no effect and backend() returns null.
 */
#include "platform/render/Graphics.h"

#include "platform/render/RenderRegistry.h"

namespace farm {

void Graphics::SetBackend(GraphicsBackend* backend) {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->backend = backend;
}

GraphicsBackend* Graphics::backend() {
    RenderRegistry* registry = RenderRegistry::Current();
    return registry ? registry->backend : nullptr;
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    if (GraphicsBackend* b = backend()) b->Blit(source, destination, material, pass);
}

}  // namespace farm
