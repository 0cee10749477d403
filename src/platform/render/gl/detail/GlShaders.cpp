#include "platform/render/gl/detail/GlShaders.h"

namespace farm::gl::shaders {

// Fog as the render settings describe it: 0 off, 1 linear, 2 exponential, 3 exponential squared.
#define FARM_FOG_GLSL                                                                            \
    "uniform int uFogMode;\n"                                                                    \
    "uniform vec3 uFogColor;\n"                                                                  \
    "uniform vec3 uFogParams; // density, start, end\n"                                          \
    "vec3 ApplyFog(vec3 color, float dist) {\n"                                                  \
    "    if (uFogMode == 0) return color;\n"                                                     \
    "    float f;\n"                                                                             \
    "    if (uFogMode == 1) f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, " \
    "1e-4), 0.0, 1.0);\n"                                                                        \
    "    else if (uFogMode == 2) f = exp(-uFogParams.x * dist);\n"                               \
    "    else f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));\n"                        \
    "    return mix(uFogColor, color, clamp(f, 0.0, 1.0));\n"                                    \
    "}\n"

const std::string_view kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uUvScaleOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    vColor = aColor * iColor;
    gl_Position = uViewProj * world;
}
)";

const std::string_view kMeshFragment = "#version 330 core\n" FARM_FOG_GLSL R"(
const int kMaxDirectional = 4;
const int kMaxPoint = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[kMaxDirectional]; // towards the light
uniform vec3 uDirectionalColor[kMaxDirectional];
uniform int uPointCount;
uniform vec4 uPointPositionRange[kMaxPoint];
uniform vec3 uPointColor[kMaxPoint];
uniform vec4 uPointSpot[kMaxPoint]; // direction the cone points, cos of half its angle (-2: no cone)
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    vec3 color = albedo.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uDirectionalCount; ++i)
            light += uDirectionalColor[i] * max(dot(n, uDirectionalDirection[i]), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float d = length(toLight);
            vec3 l = toLight / max(d, 1e-4);
            float r = d / max(uPointPositionRange[i].w, 1e-4);
            float attenuation = clamp(1.0 - r * r, 0.0, 1.0);
            attenuation *= attenuation;
            if (uPointSpot[i].w > -1.5)
                attenuation *= smoothstep(uPointSpot[i].w, mix(uPointSpot[i].w, 1.0, 0.2),
                                          dot(-l, uPointSpot[i].xyz));
            light += uPointColor[i] * max(dot(n, l), 0.0) * attenuation;
        }
        color *= light;
    }
    fragColor = vec4(ApplyFog(color, distance(vWorld, uCameraPosition)), albedo.a);
}
)";

const std::string_view kDynamicVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const std::string_view kDynamicFragment = "#version 330 core\n" FARM_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a < 0.004) discard;
    fragColor = vec4(ApplyFog(c.rgb, distance(vWorld, uCameraPosition)), c.a);
}
)";

const std::string_view kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 c = dir.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(dir.y, 0.6))
                          : mix(uSkyHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

const std::string_view kBlitCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv); }
)";

#undef FARM_FOG_GLSL

}  // namespace farm::gl::shaders
