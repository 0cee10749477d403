#pragma once

namespace farm {

/// Makes the render components known to scene data: Camera, Light, MeshFilter, MeshRenderer,
/// SpriteRenderer, LineRenderer, ParticleSystem, TextMesh, RenderSettings.
void RegisterRenderComponents();

}  // namespace farm
