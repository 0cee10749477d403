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

// Colours are authored as seen on screen (sRGB); light adds up in linear space and the result goes
// back to the screen's curve. Gamma 2 (a square and a square root) is close to sRGB and far cheaper
// than pow() for a software rasteriser.
//
// Light from the sky and the sun is worked out per vertex, the sun's shadow and the lamps per pixel. The
// models are flat-shaded (one normal a face) and the ground's grid is fine, so per-vertex light looks the
// same there, and it moves nearly all the arithmetic off the pixels, which a software rasteriser pays for
// most.
#define FARM_LIGHT_GLSL                                                                                     \
    "const int kMaxDirectional = 4;\n"                                                                      \
    "uniform int uLit;\n"                                                                                   \
    "uniform vec3 uAmbient;       // from the sky, linear\n"                                                \
    "uniform vec3 uGroundAmbient; // bounced off the ground, linear\n"                                      \
    "uniform int uDirectionalCount;\n"                                                                      \
    "uniform vec3 uDirectionalDirection[kMaxDirectional]; // towards the light\n"                           \
    "uniform vec3 uDirectionalColor[kMaxDirectional];\n"                                                    \
    "uniform vec3 uCameraPosition;\n"                                                                       \
    "uniform mat4 uShadowViewProj; // orthographic: its coordinates interpolate exactly\n"                  \
    "out vec3 vLight; // the sky, the ground and other suns, linear\n"                                      \
    "out vec3 vShadow; // where the point lies in the sun's depth picture\n"                                \
    "out vec3 vSun;   // the sun, before its shadow\n"                                                      \
    "out float vFog;  // 1 clear, 0 all fog\n"                                                              \
    "float FogFactor(float dist) {\n"                                                                       \
    "    if (uFogMode == 0) return 1.0;\n"                                                                  \
    "    float f;\n"                                                                                        \
    "    if (uFogMode == 1) f = (uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4);\n"          \
    "    else if (uFogMode == 2) f = exp(-uFogParams.x * dist);\n"                                          \
    "    else f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));\n"                                   \
    "    return clamp(f, 0.0, 1.0);\n"                                                                      \
    "}\n"                                                                                                   \
    "void Light(vec3 n, vec3 world) {\n"                                                                    \
    "    vFog = FogFactor(distance(world, uCameraPosition));\n"                                             \
    "    vShadow = (uShadowViewProj * vec4(world + n * 0.08, 1.0)).xyz * 0.5 + 0.5 - vec3(0.0, 0.0, "       \
    "0.0015);\n"                                                                                            \
    "    if (uLit == 0) { vLight = vec3(1.0); vSun = vec3(0.0); return; }\n"                                \
    "    vec3 light = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);\n"                                    \
    "    vSun = uDirectionalCount > 0 ? uDirectionalColor[0] * max(dot(n, uDirectionalDirection[0]), 0.0) " \
    ": vec3(0.0);\n"                                                                                        \
    "    for (int i = 1; i < uDirectionalCount; ++i)\n"                                                     \
    "        light += uDirectionalColor[i] * max(dot(n, uDirectionalDirection[i]), 0.0);\n"                 \
    "    vLight = light;\n"                                                                                 \
    "}\n"

// The map fog: a picture of cells over the ground plane whose alpha lays the fog colour over what
// lies in a cell, on the screen's curve (as the picture would show it). Read here, by the programs
// that draw the world, it costs one read a pixel; a pass over the finished picture paid for its
// colour and depth again. Only programs built with MAP_FOG read it: a read costs a software
// rasteriser the same whether its result is used or not.
#define FARM_MAP_FOG_GLSL                                                                              \
    "#ifdef MAP_FOG\n"                                                                                 \
    "uniform sampler2D uMapFog;\n"                                                                     \
    "uniform vec4 uMapFogArea;  // the map's middle (x, and z or y), 1 / its side, half a cell\n"      \
    "uniform vec4 uMapFogColor; // on the screen's curve; alpha: how much of it a fogged cell takes\n" \
    "uniform int uMapFogPlaneXY; // 1: the map lies on x and y (a 2D world)\n"                         \
    "vec3 ApplyMapFog(vec3 color, vec3 world) {\n"                                                     \
    "    vec2 plane = uMapFogPlaneXY != 0 ? world.xy : world.xz;\n"                                    \
    "    float fog = texture(uMapFog, (plane - uMapFogArea.xy) * uMapFogArea.z + uMapFogArea.w).a;\n"  \
    "    return mix(color, uMapFogColor.rgb, fog * uMapFogColor.a);\n"                                 \
    "}\n"                                                                                              \
    "#else\n"                                                                                          \
    "vec3 ApplyMapFog(vec3 color, vec3 world) { return color; }\n"                                     \
    "#endif\n"

// The fragment side: the sun's shadow, the lamps, fog and the screen's curve.
#define FARM_SHADE_GLSL                                                                                  \
    FARM_MAP_FOG_GLSL                                                                                    \
    "const int kMaxPoint = 8;\n"                                                                         \
    "uniform int uLit;\n"                                                                                \
    "uniform vec3 uFogColor;\n"                                                                          \
    "uniform int uShadowOn;\n"                                                                           \
    "uniform sampler2DShadow uShadowMap;\n"                                                              \
    "uniform float uShadowTexel;\n"                                                                      \
    "#ifndef SHADOW_TAPS\n"                                                                              \
    "#define SHADOW_TAPS 1 // 1: one filtered tap (2 x 2 texels), 4: four, softer and dearer\n"          \
    "#endif\n"                                                                                           \
    "uniform int uPointCount;\n"                                                                         \
    "uniform vec4 uPointPositionRange[kMaxPoint];\n"                                                     \
    "uniform vec3 uPointColor[kMaxPoint];\n"                                                             \
    "uniform vec4 uPointSpot[kMaxPoint]; // cone direction, cos of half its angle (-2: none)\n"          \
    "in vec3 vLight;\n"                                                                                  \
    "in vec3 vSun;\n"                                                                                    \
    "in vec3 vShadow;\n"                                                                                 \
    "in float vFog;\n"                                                                                   \
    "vec3 ToLinear(vec3 c) { return c * c; }\n"                                                          \
    "// A software rasteriser runs both sides of a branch over its pixels: the taps are chosen when\n"   \
    "// the program is built (SHADOW_TAPS), and shadows off or outside the picture is a choice at the "  \
    "end.\n"                                                                                             \
    "float SunShadow() {\n"                                                                              \
    "    vec3 s = vShadow;\n"                                                                            \
    "#if SHADOW_TAPS == 1\n"                                                                             \
    "    float lit = texture(uShadowMap, s);\n"                                                          \
    "#else\n"                                                                                            \
    "    // Four filtered taps: each compares 2 x 2 texels, so edges fade over 3 texels.\n"              \
    "    float d = uShadowTexel * 0.75;\n"                                                               \
    "    float lit = (texture(uShadowMap, s + vec3(-d, -d, 0.0)) + texture(uShadowMap, s + vec3(d, -d, " \
    "0.0)) +\n"                                                                                          \
    "                 texture(uShadowMap, s + vec3(-d, d, 0.0)) + texture(uShadowMap, s + vec3(d, d, "   \
    "0.0))) * 0.25;\n"                                                                                   \
    "#endif\n"                                                                                           \
    "    // Outside the picture, and beyond its far side, lies in the sun.\n"                            \
    "    bool inside = uShadowOn != 0 && all(greaterThan(s.xy, vec2(0.0))) &&\n"                         \
    "                  all(lessThan(s, vec3(1.0, 1.0, 0.9985)));\n"                                      \
    "    return inside ? lit : 1.0;\n"                                                                   \
    "}\n"                                                                                                \
    "// Lamps light per pixel (a headlight's cone is small beside the ground's grid). Only programs\n"   \
    "// built with LAMPS have them: the loop costs a software rasteriser dearly even when it runs no\n"  \
    "// turn, so by day, with no lamp on, the program without them draws.\n"                             \
    "#ifdef LAMPS\n"                                                                                     \
    "vec3 Lamps(vec3 world, vec3 n) {\n"                                                                 \
    "    vec3 light = vec3(0.0);\n"                                                                      \
    "    for (int i = 0; i < uPointCount; ++i) {\n"                                                      \
    "        vec3 toLight = uPointPositionRange[i].xyz - world;\n"                                       \
    "        float d = length(toLight);\n"                                                               \
    "        vec3 l = toLight / max(d, 1e-4);\n"                                                         \
    "        float r = d / max(uPointPositionRange[i].w, 1e-4);\n"                                       \
    "        float attenuation = clamp(1.0 - r * r, 0.0, 1.0);\n"                                        \
    "        attenuation *= attenuation;\n"                                                              \
    "        if (uPointSpot[i].w > -1.5)\n"                                                              \
    "            attenuation *= smoothstep(uPointSpot[i].w, mix(uPointSpot[i].w, 1.0, 0.2), dot(-l, "    \
    "uPointSpot[i].xyz));\n"                                                                             \
    "        light += uPointColor[i] * max(dot(n, l), 0.0) * attenuation;\n"                             \
    "    }\n"                                                                                            \
    "    return light;\n"                                                                                \
    "}\n"                                                                                                \
    "#endif\n"                                                                                           \
    "vec4 Shade(vec3 albedo, float alpha, vec3 world, vec3 n) {\n"                                       \
    "    vec3 sun = vSun;\n"                                                                             \
    "    sun *= SunShadow();\n"                                                                          \
    "    vec3 light = vLight + sun;\n"                                                                   \
    "#ifdef LAMPS\n"                                                                                     \
    "    if (uLit != 0) light += Lamps(world, normalize(n));\n"                                          \
    "#endif\n"                                                                                           \
    "    vec3 c = mix(uFogColor, ToLinear(albedo) * light, vFog);\n"                                     \
    "    return vec4(ApplyMapFog(sqrt(max(c, vec3(0.0))), world), alpha);\n"                             \
    "}\n"

// The two fog uniforms are declared by hand because FogFactor, inside FARM_LIGHT_GLSL, reads them
// and GLSL wants a name declared before its use. iModel takes locations 4 to 7, one for each
// column, which is why iColor sits at 8. In Light, a normal pointing straight up gets all sky
// light, one pointing down all ground light, and a wall (n.y 0) half of each. With uLit 0 the
// light is 1 and the sun 0, so an albedo of 0.5 clear of fog is squared to 0.25 and rooted back to
// 0.5: the authored colour.
const std::string_view kMeshVertex =
    "#version 330 core\n"
    "uniform int uFogMode;\n"
    "uniform vec3 uFogParams; // density, start, end\n" FARM_LIGHT_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uUvScaleOffset;
uniform float uTileSize; // the terrain's: metres a ground texture covers
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vTile;
out vec4 vColor;
#ifdef VERTEX_SHADED
uniform vec3 uFogColor;
out vec3 vShadowed; // the colour on screen in the sun's shadow
out vec4 vSunlit;   // and in its light, with the alpha
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Placements scale evenly: the model matrix turns normals right once they are normalised,
    // and a per-vertex inverse is what a software rasteriser can least afford.
    vNormal = normalize(mat3(iModel) * aNormal);
    vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    vColor = aColor * iColor;
    vTile = vWorld.xz / uTileSize;
    Light(vNormal, vWorld);
#ifdef VERTEX_SHADED
    vec3 albedo = vColor.rgb * vColor.rgb;
    vShadowed = sqrt(max(mix(uFogColor, albedo * vLight, vFog), vec3(0.0)));
    vSunlit = vec4(sqrt(max(mix(uFogColor, albedo * (vLight + vSun), vFog), vec3(0.0))), vColor.a);
#endif
    gl_Position = uViewProj * world;
}
)";

// Built with VERTEX_SHADED (the models by day: colours in their vertices, no lamps) everything
// but the sun's shadow is worked out per vertex, in the shadow and out of it, and a pixel only
// blends the two: the faces are flat, so only the haze changes across one, and that linearly.
const std::string_view kMeshFragment = "#version 330 core\n" FARM_SHADE_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
#ifdef VERTEX_SHADED
in vec3 vShadowed;
in vec4 vSunlit;
void main() {
    fragColor = vec4(ApplyMapFog(mix(vShadowed, vSunlit.rgb, SunShadow()), vWorld), vSunlit.a);
}
#else
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTexture, vUv) * vColor;
#else
    vec4 albedo = vColor;  // the models' colours are in their vertices: no picture to read
#endif
    fragColor = Shade(albedo.rgb, albedo.a, vWorld, vNormal);
}
#endif
)";

// The four ground layers come as one picture: their colours are the mean colours below, and the
// picture's four channels say how much lighter or darker each layer is at a point (0.5: as the mean).
// Two texture reads a pixel instead of five: the ground fills most of the screen.
const std::string_view kTerrainFragment = "#version 330 core\n" FARM_SHADE_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vTile;
in vec4 vColor;
uniform int uPainted;
uniform sampler2D uSplat;
uniform sampler2D uDetail;
uniform vec3 uLayerMean[4];
out vec4 fragColor;
void main() {
    vec4 w = texture(uSplat, vUv);
    vec4 d = texture(uDetail, vTile) * 2.0 * w;
    vec3 c = uLayerMean[0] * d.r + uLayerMean[1] * d.g + uLayerMean[2] * d.b + uLayerMean[3] * d.a;
    // The grid's colours (lighter on the rises) break up the repetition of the tiles.
    vec3 painted = c / max(w.r + w.g + w.b + w.a, 1e-3) * (0.55 + vColor.g);
    fragColor = Shade(uPainted != 0 ? painted : vColor.rgb, 1.0, vWorld, vNormal);
}
)";

// The surface is flat: its ripples live in the normal only, two crossing wave trains of cosines
// (a handful of operations a pixel, which a software rasteriser affords over a pond).
const std::string_view kWaterFragment = "#version 330 core\n" FARM_SHADE_GLSL R"(
in vec3 vWorld;
in vec4 vColor;
uniform float uTime;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    // The vertices' alpha: metres of water under them, -1 (a metre above the surface) to 4.
    float depth = vColor.a * 5.0 - 1.0;
    vec2 p = vWorld.xz;
    vec2 slope = vec2(cos(p.x * 0.9 + p.y * 0.35 + uTime * 1.7), cos(p.y * 1.1 - p.x * 0.4 + uTime * 1.3)) * 0.07 +
                 vec2(cos(p.x * 2.3 - p.y * 1.7 - uTime * 2.9), cos(p.y * 2.6 + p.x * 1.9 - uTime * 2.3)) * 0.03;
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float fresnel = 0.04 + 0.45 * facing * facing * facing;
    float deep = clamp(depth / 1.5, 0.0, 1.0);
    // Shallow water shows the sandy bottom through it; deep water is dark and blue.
    vec3 body = mix(ToLinear(vec3(0.32, 0.56, 0.5)), ToLinear(vec3(0.05, 0.2, 0.38)), deep) * vColor.rgb;
    float shadow = SunShadow();
    vec3 c = body * (vLight + vSun * shadow);
    c = mix(c, ToLinear(uFogColor) * (0.55 + 0.45 * shadow), fresnel);
    float glint = max(dot(reflect(-toEye, n), uSunDirection), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;  // to the 16th: a sharp sparkle on the ripples facing the sun
    c += uSunColor * (glint * 0.8 * shadow);
    // A pale edge on the bank, its width breathing with the waves.
    float edge = 1.0 - smoothstep(0.04, 0.22 + 0.08 * sin(uTime * 1.4 + p.x * 0.6 + p.y * 0.45), depth);
    c = mix(c, ToLinear(vec3(0.86, 0.9, 0.88)), edge * 0.55);
    float alpha = mix(0.55, 0.93, deep) + fresnel * 0.2;
    alpha *= smoothstep(0.0, 0.06, depth);  // into the bank
    c = mix(ToLinear(uFogColor), c, vFog);
    fragColor = vec4(ApplyMapFog(sqrt(max(c, vec3(0.0))), vWorld), clamp(alpha, 0.0, 1.0));
}
)";

// Depth only, from the sun: where shadows fall.
const std::string_view kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (iModel * vec4(aPosition, 1.0)); }
)";

// GlProgram::Build compiles and links both stages, so a pass that keeps only depth still brings a
// main; the depth comes from gl_Position and needs no output here. The mesh programs compare
// vShadow with it, so their uShadowViewProj must be the matrix this pass got as uViewProj. Light
// first moves its point 0.08 along the normal and takes 0.0015 off the depth; without that, lit
// faces would fall into their own shadow in stripes through rounding. A clip depth of 0.2 becomes
// 0.2 * 0.5 + 0.5 - 0.0015 = 0.5985.
const std::string_view kShadowFragment = R"(#version 330 core
void main() {}
)";

// Positions arrive already placed in the world, so there is no model matrix and nothing per
// instance. Slots 1 and 2 are uv and colour, where a mesh has its normal and uv, so vertex arrays
// set up for one layout cannot feed the other. vWorld is handed on because fog is worked out per
// pixel here: distance does not change linearly along a long edge. A line passing 3 to the side of
// the camera, from 4 behind to 4 ahead, is 5 away at both ends but 3 in the middle, which fog per
// vertex would miss.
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

const std::string_view kDynamicFragment = "#version 330 core\n" FARM_FOG_GLSL FARM_MAP_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a < 0.004) discard;
    fragColor = vec4(ApplyMapFog(ApplyFog(c.rgb, distance(vWorld, uCameraPosition)), vWorld), c.a);
}
)";

// Meant for a draw of three vertices: gl_VertexID 0, 1 and 2 give p as (0,0), (2,0) and (0,2), so
// the corners land at (-1,-1), (3,-1) and (-1,3). What sticks out is clipped, and vUv runs from 0
// to 1 over the visible part, starting at the bottom left. One triangle instead of two leaves no
// diagonal where pixels are shaded twice. A core profile still wants a vertex array object bound,
// even an empty one. The z of 0 means depth 0.5 in the default range, so with the depth test on,
// nearer geometry would cut into the pass.
const std::string_view kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The sky lies on the far plane, drawn after the opaque world where nothing else is. The view ray
// through a point of the screen changes linearly across it, so the corners' rays serve every pixel.
const std::string_view kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// A painted sky is a picture of the upper half: across it the compass round, up it the sine of the
// height from the horizon to the zenith (the view direction's upward part, no arc sine a pixel).
// Read at its own level: the seam behind would blur with mip levels.
const std::string_view kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform int uSkyPainted;
uniform sampler2D uSkyTexture;
uniform vec3 uSkyScale;
uniform vec2 uSkyRowLimits;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    if (uSkyPainted == 1) {
        float u = atan(dir.x, dir.z) * 0.15915494 + 0.5;
        float v = clamp(dir.y, uSkyRowLimits.x, uSkyRowLimits.y);
        vec3 sky = textureLod(uSkyTexture, vec2(u, v), 0.0).rgb * uSkyScale;
        fragColor = vec4(dir.y >= 0.0 ? sky : mix(sky, uGround * uSkyScale, clamp(-dir.y * 6.0, 0.0, 1.0)), 1.0);
        return;
    }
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
#undef FARM_LIGHT_GLSL
#undef FARM_SHADE_GLSL
#undef FARM_MAP_FOG_GLSL

}  // namespace farm::gl::shaders
