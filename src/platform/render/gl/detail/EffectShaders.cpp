// Image-effect programs the renderer has built in, registered under the shader names materials
// carry. Each reads `in vec2 vUv` and "_MainTex"; an effect of a camera may also read
// "_CameraDepthTexture" (the depth it drew) and "_ProjectionParams" (1, near, far, orthographic).

#include <array>

#include "platform/render/gl/detail/GlShaders.h"

namespace farm::gl::shaders {

namespace {

// The map fog. Each pixel's world position comes back from its depth along the ray through it,
// interpolated between the frustum's corner rays (columns: top-left, top-right, bottom-right,
// bottom-left); its cell's fog, read between cells, lays the fog colour over it. The sky (depth at
// the far plane) is left as it is: a fogged sky would only be a flat wall of colour.
constexpr std::string_view kFogOfWarFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _FogTex;
uniform float _FogTextureSize;
uniform float _MapSize;
uniform vec4 _MapOffset;
uniform vec4 _FogColor;
uniform mat4 _FrustumCornersWS;
uniform vec4 _CameraWS;
uniform vec4 _CameraDir;
uniform vec4 _ProjectionParams;
out vec4 fragColor;
void main() {
    vec4 scene = texture(_MainTex, vUv);
    float depth = texture(_CameraDepthTexture, vUv).r;
    if (depth >= 0.99999) { fragColor = scene; return; }
    float n = _ProjectionParams.y, f = _ProjectionParams.z;
    vec3 ray = mix(mix(_FrustumCornersWS[3].xyz, _FrustumCornersWS[2].xyz, vUv.x),
                   mix(_FrustumCornersWS[0].xyz, _FrustumCornersWS[1].xyz, vUv.x), vUv.y);
#ifdef CAMERA_ORTHOGRAPHIC
    float eyeDepth = n + depth * (f - n);
    vec3 world = _CameraWS.xyz + ray + _CameraDir.xyz * (eyeDepth - f);
#else
    float z = depth * 2.0 - 1.0;
    float eyeDepth = 2.0 * n * f / (f + n - z * (f - n));
    vec3 world = _CameraWS.xyz + ray * (eyeDepth / f);
#endif
#ifdef MODE2D
    vec2 plane = world.xy;
#else
    vec2 plane = world.xz;
#endif
    // A cell's centre sits at cell / size of the map, a texel's half a texel further on.
    vec2 uv = (plane - _MapOffset.xy) / _MapSize + 0.5 + 0.5 / _FogTextureSize;
    float fog = texture(_FogTex, uv).a * _FogColor.a;
    fragColor = vec4(mix(scene.rgb, _FogColor.rgb, fog), scene.a);
}
)";

// The clear-fog layers, drawn on nothing (alpha 0) by a second camera, over the fogged picture. What
// was blended onto nothing carries its colour already weighted by its alpha.
constexpr std::string_view kClearFogFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _SkyboxTex;
out vec4 fragColor;
void main() {
    vec4 fogged = texture(_MainTex, vUv);
    vec4 layers = texture(_SkyboxTex, vUv);
    fragColor = vec4(layers.rgb + fogged.rgb * (1.0 - clamp(layers.a, 0.0, 1.0)), fogged.a);
}
)";

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kBuiltIn{
    std::pair{std::string_view("FogOfWarShader"), kFogOfWarFragment},
    std::pair{std::string_view("ClearFogShader"), kClearFogFragment}};

}  // namespace

std::span<const std::pair<std::string_view, std::string_view>> BuiltInEffects() {
    return kBuiltIn;
}

}  // namespace farm::gl::shaders
