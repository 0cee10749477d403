#pragma once
// The renderer's GLSL 3.30 programs. Vertex layouts they expect:
//   mesh:    0 position, 1 normal, 2 uv, 3 colour; per instance 4..7 model matrix, 8 colour
//   dynamic: 0 world position, 1 uv, 2 colour (sprites, lines, particles, 3D text)
//   screen:  none (a full-screen triangle from gl_VertexID), for the sky and blits.

#include <span>
#include <string_view>
#include <utility>

namespace farm::gl::shaders {

extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
/// The mesh vertex program's output, painted by a splat map over four tiling layers packed in one
/// picture (see TerrainDetail.h).
extern const std::string_view kTerrainFragment;
/// Water over the mesh vertex program's output: its colour by the depth under it (the vertices'
/// alpha: 0 for a metre above the surface to 1 for 4 m under it), ripples moving with uTime that
/// glint in the sun and mirror the haze, a pale edge where it meets the bank, fading into the bank.
extern const std::string_view kWaterFragment;
/// Depth from the sun's point of view, for the mesh layout.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
extern const std::string_view kDynamicVertex;
extern const std::string_view kDynamicFragment;
extern const std::string_view kScreenVertex;
/// The sky gradient on the far plane (depth 1), behind whatever was drawn.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
/// Copies "_MainTex"; image-effect programs share kScreenVertex and read `in vec2 vUv`.
extern const std::string_view kBlitCopyFragment;
/// Image effects every renderer has, by shader name: "FogOfWarShader", "ClearFogShader".
std::span<const std::pair<std::string_view, std::string_view>> BuiltInEffects();

}  // namespace farm::gl::shaders
