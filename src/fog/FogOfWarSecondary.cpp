/*
 * Draws the shared fog over a further camera's picture: Start sets the camera up, then each
 * picture goes through the current fog's own pass with this component's clear-layer choice.
 */
#include "fog/FogOfWarSecondary.h"

#include "fog/FogOfWar.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace farm {

void FogOfWarSecondary::Start() {
    _camera = GetComponent<Camera>();
    // Or-ed in, so depth modes already set stay on.
    if (Camera* camera = _camera.Get()) camera->depthTextureMode |= DepthTextureMode::Depth;
}

void FogOfWarSecondary::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    FogOfWar* fog = FogOfWar::current();
    Camera* camera = _camera.Get();
    if (!fog || !fog->material() || !camera) return;  // passed on unchanged
    fog->RenderFog(source, destination, *camera, *transform(), clearFog, clearFogMask);
}

}  // namespace farm
