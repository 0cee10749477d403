/*
 * Raises both sides of a render target to at least 1, and keeps the active target in the current
 * registry as a weak reference: setting a target does not keep it alive.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/render/RenderRegistry.h"

namespace farm {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(std::max(1, width), std::max(1, height)), _depth(depth), _format(format) {}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    RenderRegistry* registry = RenderRegistry::Current();
    return registry ? registry->activeTarget.lock() : nullptr;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->activeTarget = target;
}

}  // namespace farm
