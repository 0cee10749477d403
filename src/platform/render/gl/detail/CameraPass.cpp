/*
 * Draws the world as one camera sees it into whatever framebuffer is bound. A frame of work
 * gathers the lights, renders the sun's depth map, clears, sorts visible renderers into opaque and
 * blended lists, then draws opaque meshes, terrain, sky and blended items in that order. The
 * passes share member state: the light set, the chosen program set, the last bound mesh program,
 * and one instance buffer that each pass refills before it draws. Initialize must have succeeded
 * first, since drawing returns at once without it, and an OpenGL context has to be current
 * throughout, destruction included.
 */
#include "platform/render/gl/detail/CameraPass.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/detail/Frustum.h"
#include "platform/render/gl/detail/GlShaders.h"
#include "platform/render/gl/detail/LightSetup.h"
#include "platform/terrain/Terrain.h"

namespace farm::gl {
namespace {

/// Queues from here on draw blended, after the opaque geometry.
constexpr int kTransparentQueue = 2500;
/// The sun's shadow map: texels per side, and the half-width in metres of the square it covers
/// around the point the camera looks at (about 9 cm a texel).
constexpr int kShadowSize = 1024;  // at the high quality; half at the low
/// How far in front of its anchor a label's deeper letters are brought (metres).
constexpr float kLabelPull = 0.25f;
// At the high quality a texel spans 2 * 48 / 1024 = 0.09375 m; at the low one 96 / 512 = 0.1875 m.
// A larger radius shadows more ground with coarser edges.
constexpr float kShadowRadius = 48.0f;
/// Texture units: 0 the mesh's own, 1 and 2 the terrain's splat map and layers, 6 the shadow map,
/// 7 the map fog's cells.
constexpr GLint kTerrainUnit = 1;
constexpr GLint kShadowUnit = 6;
constexpr GLint kMapFogUnit = 7;

// Clamping the point into the box gives the box's nearest point, so the result is 0 when the point
// is inside. For a box spanning x 0 to 10 and a point at x = 13 level with it, the distance is 3.
float DistanceTo(const Aabb& box, const Vector3& point) {
    return glm::distance(glm::clamp(point, box.min(), box.max()), point);
}

// A string shorter than the prefix compares unequal, so it needs no length check of its own.
bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

/// Shaders named after the engine's unlit families skip lighting.
bool IsLit(const Material* material) {
    // Without a material or a shader there is no name to go by, and the mesh is lit.
    if (!material || !material->shader) return true;
    const std::string& n = material->shader->name();
    return !(StartsWith(n, "Unlit") || StartsWith(n, "Sprites") || StartsWith(n, "UI") ||
             StartsWith(n, "Particles") || StartsWith(n, "Skybox") || StartsWith(n, "GUI"));
}

/// The water's own look (see shaders::kWaterFragment); it always blends.
bool IsWater(const Material* material) {
    // The whole name has to match here, unlike the prefixes in IsLit. CollectMesh uses the answer
    // to keep water out of the opaque list whatever its queue or alpha.
    return material && material->shader && material->shader->name() == "Farm/Water";
}

// Drops alpha, for uniforms that take three components.
Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

/// The program's source with `#define <definition>` after its version line.
std::string WithDefine(std::string_view source, std::string_view definition) {
    // GLSL wants #version ahead of everything else, so the define goes on the second line. The
    // source must therefore carry its version on the first line. Nested calls stack up: the
    // definition added last stands directly below the version.
    const size_t lineEnd = source.find('\n') + 1;
    std::string out(source.substr(0, lineEnd));
    out.append("#define ").append(definition).append("\n").append(source.substr(lineEnd));
    return out;
}

// With a buffer bound, OpenGL reads the pointer argument of attribute and index calls as a byte
// offset into that buffer.
void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

// The framebuffer, textures, buffers and vertex arrays are generated after the last point where
// Initialize can fail, so _ready tells whether they exist.
CameraPass::~CameraPass() {
    if (!_ready) return;
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_dynamicBuffer);
    glDeleteVertexArrays(1, &_dynamicVao);
    glDeleteVertexArrays(1, &_screenVao);
}

// Programs are built first, and a failure returns before any texture, buffer or framebuffer is
// generated. The comma expressions put the program's name in front of the compiler's reason and
// then return false.
bool CameraPass::Initialize(const std::string& fontFile, std::string& error) {
    // The world's programs twice: for a camera without the map fog and with it.
    for (int fog = 0; fog < 2; ++fog)
        if (!BuildWorldPrograms(_worldPrograms[fog], fog == 1, error)) return false;
    if (!_skyProgram.Build(shaders::kSkyVertex, shaders::kSkyFragment, error))
        return error = "sky " + error, false;
    if (!_shadowProgram.Build(shaders::kShadowVertex, shaders::kShadowFragment, error))
        return error = "shadow " + error, false;
    // Depth only: the shadow pass writes this texture through its framebuffer, and the lit
    // programs read it back on kShadowUnit.
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    _shadowSize = kShadowSize;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the outcome of comparing a reference depth with the stored one instead of
    // the depth itself. With linear filtering the outcomes of neighbouring texels can be blended,
    // which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; OpenGL 3.3
    // would otherwise count the framebuffer as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    // An incomplete framebuffer does not fail Initialize. Draw checks this flag and goes on
    // without shadows.
    _shadowReady = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_dynamicBuffer);
    glGenVertexArrays(1, &_dynamicVao);
    // The vertex array records the layout together with the buffer bound at this moment.
    // DrawBlended later refills that same buffer, so the layout is set up just once.
    glBindVertexArray(_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    constexpr GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DynamicVertex, color)));
    // Stays without attributes. The core profile refuses to draw with no vertex array bound, even
    // when the shader reads no vertex data.
    glGenVertexArrays(1, &_screenVao);
    glBindVertexArray(0);
    _text.Build(fontFile);
    _ready = true;
    return true;
}

// Fills one set of eight programs: four for meshes, indexed [lamps][textured], two for terrain,
// indexed [lamps], one for water and one for the dynamic vertices. Initialize calls it once for
// each fog setting, and BindMapFog later picks the set. The first program that fails to build ends
// the work, with its kind put before the reason.
bool CameraPass::BuildWorldPrograms(WorldPrograms& set, bool mapFog, std::string& error) {
    const auto withFog = [&](std::string source) {
        // Takes the source by value, so the fragment text built by the caller stays unchanged.
        return mapFog ? WithDefine(source, "MAP_FOG 1") : source;
    };
    // Each lit program twice: without lamps (by day) and with them.
    for (int lamps = 0; lamps < 2; ++lamps) {
        const std::string_view lampDefine = lamps ? "LAMPS 1" : "NO_LAMPS 1";
        // And the meshes' twice more: with a picture and without (a white one costs a read a pixel).
        for (int textured = 0; textured < 2; ++textured) {
            std::string fragment = WithDefine(WithDefine(shaders::kMeshFragment, lampDefine),
                                              textured ? "TEXTURED 1" : "UNTEXTURED 1");
            std::string vertex(shaders::kMeshVertex);
            // The models by day: their colours and light are known at the vertices.
            if (!lamps && !textured) {
                // Both stages get the define, because the vertex stage takes over work the
                // fragment stage would otherwise do. Of the four mesh programs this is mesh[0][0]
                // alone.
                fragment = WithDefine(fragment, "VERTEX_SHADED 1");
                vertex = WithDefine(vertex, "VERTEX_SHADED 1");
            }
            if (!set.mesh[lamps][textured].Build(vertex, withFog(fragment), error))
                return error = "mesh " + error, false;
        }
        const std::string terrain = WithDefine(shaders::kTerrainFragment, lampDefine);
        if (!set.terrain[lamps].Build(shaders::kMeshVertex, withFog(terrain), error))
            return error = "terrain " + error, false;
    }
    // Water has no variant with lamps, so the lamps flag of a water item has no say in which
    // program draws it.
    if (!set.water.Build(shaders::kMeshVertex, withFog(WithDefine(shaders::kWaterFragment, "NO_LAMPS 1")),
                         error))
        return error = "water " + error, false;
    if (!set.dynamic.Build(shaders::kDynamicVertex, withFog(std::string(shaders::kDynamicFragment)), error))
        return error = "dynamic " + error, false;
    return true;
}

// Turning shadows off keeps the texture and its size, so turning them on again at the same quality
// allocates nothing. A change of size gives new storage to the same texture name, which therefore
// stays attached to the shadow framebuffer.
void CameraPass::SetShadowQuality(ShadowQuality quality) {
    _shadowsOn = quality != ShadowQuality::Off;
    const int size = quality == ShadowQuality::Low ? kShadowSize / 2 : kShadowSize;
    if (!_shadowsOn || size == _shadowSize || !_shadowTexture) return;
    _shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// No vertex data is supplied, so the vertex shader in use has to make the three corners itself.
// The caller binds the program and sets the depth and culling state beforehand.
void CameraPass::DrawScreenTriangle() const {
    glBindVertexArray(_screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// ---- one camera ------------------------------------------------------------------------------

void CameraPass::Draw(const Camera& camera, const Viewport& vp) {
    if (!_ready) return;
    // The count starts again for each camera and includes the shadow pass.
    _drawCalls = 0;
    // Kept in a member because CollectMesh and DrawTerrains test boxes against these lights later
    // in the same call; it must be filled before either runs.
    _lights = GatherLights(camera);
    const LightUniforms& lights = _lights;
    bool shadows = false;
    // A camera that keeps the colours already there (Depth or Nothing) draws without sun shadows
    // and spares the extra pass.
    if (lights.sun && _shadowReady && _shadowsOn && camera.clearFlags != CameraClearFlags::Depth &&
        camera.clearFlags != CameraClearFlags::Nothing) {
        // The camera may be drawing into a picture instead of the window. DrawShadowMap binds its
        // own framebuffer, so the current one is remembered here and bound again afterwards.
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        shadows = DrawShadowMap(camera, lights.directionalDirection[0]);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
        if (profiling()) _profile->Mark("shadow");
    }
    // Set after the shadow pass, which uses a viewport of its own. The scissor is needed as well:
    // glClear ignores the viewport, and without it clearing would wipe the rest of the target.
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    // Matrices apply from right to left: world to camera first, then the projection.
    const Matrix4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Clear(camera);
    if (profiling()) _profile->Mark("clear");
    // Has to follow GatherLights, whose result decides which meshes use the lamp programs, and has
    // to come before the draws that read its lists.
    Collect(camera, viewProj);
    if (profiling()) _profile->Mark("collect");

    // All of this is set explicitly because the shadow pass leaves culling off, and other drawing
    // may have run since the last camera.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // left-handed engine: front faces wind clockwise on screen
    // The map stays on its own unit for the whole camera, while uShadowOn tells the programs
    // whether to read it. Unit 0 is made active again because the mesh, sky and blended draws bind
    // their textures there.
    glActiveTexture(GLenum(GL_TEXTURE0 + kShadowUnit));
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glActiveTexture(GL_TEXTURE0);
    // Chooses the program set and loads the uniforms shared by the whole camera, so it must run
    // before the first draw. The mesh draws afterwards set just what differs from run to run.
    UseMeshProgram(camera, viewProj, lights, shadows);
    // Near to far in effect: the machines and buildings hide ground the terrain then need not
    // shade, and the sky fills only what is left.
    DrawOpaque();
    DrawTerrains(camera, viewProj);
    if (profiling()) _profile->Mark("terrain");
    if (_skyPending) DrawSky(viewProj);
    if (profiling()) _profile->Mark("sky");
    _boundMesh = nullptr;  // the terrain and the sky had the programs since
    DrawBlended();
    if (profiling()) _profile->Mark("see-through");

    // Blended drawing leaves depth writes off. They are turned on again because a later glClear of
    // the depth buffer would have no effect without them.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Depth writes must be on for the depth buffer to be cleared at all. Colour is left alone when a
// sky will follow, since the sky covers each pixel no geometry has reached; _skyPending carries
// that decision to Draw.
void CameraPass::Clear(const Camera& camera) {
    glDepthMask(GL_TRUE);
    const Color& bg = camera.backgroundColor;
    _skyPending = false;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            if (RenderSettings::data().skybox) {
                glClear(GL_DEPTH_BUFFER_BIT);
                _skyPending = true;
                break;
            }
            // A skybox camera with no sky material behaves like a solid colour one.
            [[fallthrough]];
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void CameraPass::DrawSky(const Matrix4& viewProj) {
    const Material* sky = RenderSettings::data().skybox.get();
    if (!sky) return;
    // On the far plane: only where the depth is still as cleared.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is the far plane's own, so the test has to accept equal values; a strict
    // less-than would reject the whole sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // the screen triangle winds the other way
    _skyProgram.Use();
    // The inverse lets the shader turn a point on the screen back into a direction in the world.
    _skyProgram.Set("uInverseViewProj", glm::inverse(viewProj));
    // Each property the material lacks gets a default, so a plain sky material still shows a blue
    // gradient over a brown ground.
    const Color tint = sky->HasProperty("_Tint") ? sky->GetColor("_Tint") : Color::White();
    const Color top =
        sky->HasProperty("_SkyTint") ? sky->GetColor("_SkyTint") : Color{0.30f, 0.50f, 0.85f, 1};
    const Color ground =
        sky->HasProperty("_GroundColor") ? sky->GetColor("_GroundColor") : Color{0.36f, 0.34f, 0.30f, 1};
    const Vector3 t = Rgb(tint);
    // A painted sky's tint is grey 0.5 for its own colours, as a panorama material has it.
    const std::shared_ptr<Texture> painting = sky->mainTexture();
    _skyProgram.Set("uSkyPainted", painting ? 1 : 0);
    if (painting) {
        const float exposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : 1.0f;
        glBindTexture(GL_TEXTURE_2D, _textures.Texture(painting.get()));
        _skyProgram.Set("uSkyTexture", 0);
        // A tint of 0.5 with an exposure of 1 gives 0.5 * 2 * 1 = 1, the picture's own colours; an
        // exposure of 1.5 gives 1.5.
        _skyProgram.Set("uSkyScale", t * (2.0f * exposure));
        // The middles of the first and last rows: the rows do not wrap into each other.
        const float halfRow = 0.5f / float(std::max(painting->height(), 1));
        _skyProgram.Set("uSkyRowLimits", Vector2(halfRow, 1.0f - halfRow));
    }
    // The gradient colours take the tint as it is, without the doubling a painted sky gets.
    _skyProgram.Set("uSkyTop", Rgb(top) * t);
    // The horizon is the top colour moved 60 % of the way to white: the default red of 0.30
    // becomes 0.30 * 0.4 + 0.6 = 0.72, before the tint.
    _skyProgram.Set("uSkyHorizon", glm::mix(Rgb(top), Vector3(1.0f), 0.6f) * t);
    _skyProgram.Set("uGround", Rgb(ground) * t);
    DrawScreenTriangle();
    ++_drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Works out the fog values for this camera and selects the matching program set, so it must run
// before anything reads _world. Fog is on when the cells texture still exists, the colour is not
// fully transparent, and size and resolution are above zero. The offset lines cells up with
// texels: at a resolution of 4 it is 0.5 + 0.5 / 4 = 0.625, the centre of texel 2 (2.5 / 4).
void CameraPass::BindMapFog(const Camera& camera) {
    const MapFogLayer& layer = camera.mapFog;
    // The layer holds the texture weakly. Locking it keeps it alive for this method, and an
    // expired one simply turns the fog off.
    const std::shared_ptr<Texture> cells = layer.cells.lock();
    const bool on = cells && layer.color.a > 0 && layer.size > 0 && layer.resolution > 0;
    glActiveTexture(GLenum(GL_TEXTURE0 + kMapFogUnit));
    glBindTexture(GL_TEXTURE_2D, on ? _textures.Texture(cells.get()) : _textures.white());
    glActiveTexture(GL_TEXTURE0);
    // A cell's centre lies at its index over the map's side, a texel's centre half a texel on.
    _mapFog.area = on ? Vector4(layer.centre, 1.0f / layer.size, 0.5f + 0.5f / float(layer.resolution))
                      : Vector4(0, 0, 0, 0.5f);
    _mapFog.color = on ? Vector4(layer.color.r, layer.color.g, layer.color.b, layer.color.a) : Vector4(0.0f);
    _mapFog.planeXY = on && layer.planeXY;
    // Index 1 holds the programs built with MAP_FOG, index 0 those without, so a camera without
    // fog does not pay for it.
    _world = &_worldPrograms[on ? 1 : 0];
}

// Passes on what BindMapFog stored, so that has to have run for the same camera. The program must
// already be in use.
void CameraPass::ApplyMapFog(GlProgram& program) const {
    program.Set("uMapFog", kMapFogUnit);
    program.Set("uMapFogArea", _mapFog.area);
    program.Set("uMapFogColor", _mapFog.color);
    program.Set("uMapFogPlaneXY", _mapFog.planeXY ? 1 : 0);
}

void CameraPass::UseMeshProgram(const Camera& camera, const Matrix4& viewProj, const LightUniforms& lights,
                                bool shadows) {
    const Vector3 eye = camera.transform()->position();
    // Comes first because it sets _world, from which all the programs below are taken.
    BindMapFog(camera);
    WorldPrograms& w = *_world;
    w.dynamic.Use();
    w.dynamic.Set("uViewProj", viewProj);
    w.dynamic.Set("uCameraPosition", eye);
    w.dynamic.Set("uTexture", 0);
    Apply(w.dynamic, GatherFog(false));
    ApplyMapFog(w.dynamic);
    const FogUniforms fog = GatherFog(true);
    _boundMesh = nullptr;
    // Only what a lamp reaches draws with the lamps: the rest keeps the cheaper programs.
    for (GlProgram* program : {&w.water, &w.terrain[0], &w.mesh[0][0], &w.mesh[0][1], &w.terrain[1],
                               &w.mesh[1][0], &w.mesh[1][1]}) {
        // The lamp programs stand last in the list, so with no lamps the loop can stop at the
        // first of them. Their uniforms then stay stale, which does no harm: without lamps
        // CollectMesh marks no item for them and DrawTerrains makes just the pass without lamps.
        if (lights.pointCount == 0 && program == &w.terrain[1]) break;
        program->Use();
        program->Set("uViewProj", viewProj);
        program->Set("uCameraPosition", eye);
        program->Set("uLit", 1);
        program->Set("uTexture", 0);
        program->Set("uUvScaleOffset", Vector4(1, 1, 0, 0));
        program->Set("uShadowMap", kShadowUnit);
        program->Set("uShadowOn", shadows ? 1 : 0);
        // When no shadow map was drawn this matrix may belong to an earlier camera; uShadowOn is 0
        // in that case.
        program->Set("uShadowViewProj", _shadowViewProj);
        program->Set("uShadowTexel", 1.0f / float(_shadowSize));
        program->Set("uTileSize", 1.0f);
        Apply(*program, lights);
        Apply(*program, fog);
        ApplyMapFog(*program);
    }
    w.water.Use();
    w.water.Set("uTime", Time::time());
    // Without a directional light the water gets an upward direction and a black sun, so the
    // uniforms still hold defined values.
    w.water.Set("uSunDirection", lights.directionalCount > 0 ? lights.directionalDirection[0] : math::kUp);
    w.water.Set("uSunColor", lights.directionalCount > 0 ? lights.directionalColor[0] : Vector3(0.0f));
    // The calls above used programs directly, past BindMeshProgram and BindWaterProgram.
    // Forgetting the remembered one makes the next of those calls bind afresh.
    _boundMesh = nullptr;
}

// ---- what the camera sees --------------------------------------------------------------------

void CameraPass::Collect(const Camera& camera, const Matrix4& viewProj) {
    // Clearing the vectors keeps their memory, so a steady scene does not allocate on each camera.
    _opaque.clear();
    _blendedMeshes.clear();
    _blended.clear();
    _vertices.clear();
    const Transform* eye = camera.transform();
    // The camera's position and axes, kept for building lines and particles, for label depths, and
    // for the distances DrawTerrains measures.
    _basis = {eye->position(), eye->right(), eye->up(), eye->forward(), camera.orthographic};
    const RenderRegistry* registry = RenderRegistry::Current();
    if (!registry) return;
    const Planes planes = FrustumPlanes(viewProj);
    for (const Renderer* r : registry->renderers()) {
        const int layer = r->sceneObject()->layer();
        // Each layer is one bit of the mask: a renderer on layer 5 is drawn when bit 5 is set.
        if (((camera.cullingMask >> layer) & 1u) == 0) continue;
        // A mesh's filter is looked up once: thousands of field cells ask every frame.
        const auto* meshRenderer =
            r->kind() == RendererKind::Mesh ? static_cast<const MeshRenderer*>(r) : nullptr;
        const MeshFilter* filter = meshRenderer ? meshRenderer->GetComponent<MeshFilter>() : nullptr;
        if (meshRenderer && (!filter || !filter->mesh)) continue;
        const Aabb box = filter ? meshRenderer->BoundsWith(*filter) : r->bounds();
        // Culling measures to the nearest point of the box, so a large object stays while any part
        // of it is within range. Sorting and the choice of the far mesh use the distance to the
        // box's centre instead.
        const float distance = DistanceTo(box, _basis.position);
        if (distance > camera.CullDistance(layer)) continue;
        // A text's bounds are its anchor only: its glyphs may reach into view from outside.
        if (r->kind() != RendererKind::Text && !Visible(planes, box)) continue;
        if (filter)
            CollectMesh(*r, *filter, glm::distance(box.center, _basis.position), box);
        else
            CollectDynamic(*r, glm::distance(box.center, _basis.position), camera);
    }
    // Opaque: batch equal meshes and looks together, each batch near to far, so the nearer copies
    // hide the farther ones before they are shaded (a field's cells are one batch).
    std::sort(_opaque.begin(), _opaque.end(), [](const MeshItem& a, const MeshItem& b) {
        // The fields after the queue are those DrawOpaque compares to find its runs, so equal
        // looks must end up side by side. Leaving one out here would split batches; a field added
        // to the run test belongs here too. Pointer order has no meaning beyond grouping.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.lit != b.lit) return a.lit < b.lit;
        if (a.lamps != b.lamps) return a.lamps < b.lamps;
        for (int i = 0; i < 4; ++i)
            if (a.uvScaleOffset[i] != b.uvScaleOffset[i]) return a.uvScaleOffset[i] < b.uvScaleOffset[i];
        return a.distance < b.distance;
    });
    // See-through: by queue, then sorting order, then far to near.
    std::sort(_blended.begin(), _blended.end(), [](const BlendedDraw& a, const BlendedDraw& b) {
        // Queue and sorting order outrank distance, so an item with a higher sorting order covers
        // a nearer one of the same queue.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

void CameraPass::CollectMesh(const Renderer& renderer, const MeshFilter& filter, float distance,
                             const Aabb& box) {
    // From farFrom on, measured to the centre of the bounds, the simpler mesh is drawn, if there
    // is one. With farFrom at 60, a distance of 59.9 still gets the full mesh and 60 gets the far
    // one.
    const bool far = filter.farMesh && distance >= filter.farFrom;
    const GlMesh* mesh = _meshes.Get(far ? filter.farMesh : filter.mesh);
    if (!mesh) return;
    const Material* material = renderer.sharedMaterial().get();
    MeshItem item;
    item.mesh = mesh;
    item.lit = IsLit(material);
    item.water = IsWater(material);
    // The box test is skipped for unlit materials and when there are no lamps. A mesh that no lamp
    // reaches keeps the cheaper program.
    item.lamps = item.lit && _lights.pointCount > 0 && LampsReach(_lights, box);
    item.texture = _textures.Texture(material ? material->mainTexture().get() : nullptr);
    if (material && material->HasProperty("_MainTex_ST"))
        item.uvScaleOffset = material->GetVector("_MainTex_ST");
    item.instance = {renderer.transform()->localToWorldMatrix(),
                     material ? material->color() : Color::White()};
    item.distance = distance;
    item.queue = material ? material->effectiveRenderQueue() : Material::kDefaultQueue;
    item.sortingOrder = renderer.sortingOrder;
    // Opaque takes all three: a queue below 2500, an alpha of practically 1, and not being water.
    // Whatever fails one of them is drawn later, without depth writes.
    if (item.queue < kTransparentQueue && item.instance.color.a >= 0.999f && !item.water) {
        _opaque.push_back(item);
        return;
    }
    BlendedDraw draw;
    // Raises the queue to at least 3000. A faded mesh from queue 2000 and one from 2600 both sort
    // at 3000, among the sprites and particles of the default queue, while 3100 stays as it is.
    draw.queue = std::max(item.queue, kTransparentQueue + 500);
    draw.sortingOrder = item.sortingOrder;
    draw.distance = distance;
    // An index, not a pointer, because _blendedMeshes may move as it grows. DrawBlended also uses
    // it as the position in the instance buffer, so that list must keep its order while _blended
    // is sorted.
    draw.meshItem = static_cast<int>(_blendedMeshes.size());
    _blendedMeshes.push_back(item);
    _blended.push_back(draw);
}

// Appends the renderer's triangles to the shared _vertices and records the range they occupy as
// one blended draw. Sorting later moves these small records, not the vertices.
void CameraPass::CollectDynamic(const Renderer& renderer, float distance, const Camera&) {
    const Material* material = renderer.sharedMaterial().get();
    const Color tint = material ? material->color() : Color::White();
    const farm::Texture* texture = material ? material->mainTexture().get() : nullptr;
    const auto first = static_cast<uint32_t>(_vertices.size());
    GLuint glTexture = 0;
    switch (renderer.kind()) {
        case RendererKind::Sprite: {
            const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
            // A sprite brings its own texture; the material adds the tint.
            glTexture = _textures.Texture(sprite.sprite ? sprite.sprite->texture.get() : nullptr);
            AppendSprite(sprite, tint, _vertices);
            break;
        }
        case RendererKind::Line:
            glTexture = _textures.Texture(texture);
            AppendLine(static_cast<const LineRenderer&>(renderer), tint, _basis, _vertices);
            break;
        case RendererKind::Particles:
            // Particles without a picture use the built-in spot texture.
            glTexture = texture ? _textures.Texture(texture) : _textures.spot();
            AppendParticles(static_cast<const ParticleSystem&>(renderer), tint, _basis, _vertices);
            break;
        case RendererKind::Text:
            glTexture = _text.texture();
            _text.Append(static_cast<const TextMesh&>(renderer), tint, _vertices);
            // The pointers are taken after Append, which may have moved the vector's storage. The
            // range from first to the end covers this text's letters alone.
            KeepToAnchorDepth(_vertices.data() + first, _vertices.data() + _vertices.size(),
                              renderer.transform()->position(), kLabelPull, _basis);
            break;
        case RendererKind::Mesh:
            return;
    }
    // A renderer that added no vertices, such as an empty text, leaves no draw behind.
    const auto count = static_cast<uint32_t>(_vertices.size()) - first;
    if (count == 0) return;
    BlendedDraw draw;
    // A negative renderQueue, or no material, means 3000. A queue set on the material is used
    // unchanged, without the lower limit CollectMesh applies.
    draw.queue = material && material->renderQueue >= 0 ? material->renderQueue : 3000;
    draw.sortingOrder = renderer.sortingOrder;
    draw.distance = distance;
    draw.texture = glTexture;
    draw.first = first;
    draw.count = count;
    draw.lettering = renderer.kind() == RendererKind::Text;
    _blended.push_back(draw);
}

// ---- drawing -----------------------------------------------------------------------------------

void CameraPass::DrawMeshRun(const MeshItem& first, size_t instanceOffset, size_t count) {
    // Draws count copies of one mesh that share texture, program and UV placement. The caller must
    // have uploaded the instances to _instanceBuffer in list order; instanceOffset counts
    // instances, not bytes.
    glBindTexture(GL_TEXTURE_2D, first.texture);
    // An item whose texture is the plain white one gets the program without a texture read, which
    // looks the same and costs less.
    GlProgram& program =
        first.water ? BindWaterProgram() : BindMeshProgram(first.texture != _textures.white(), first.lamps);
    program.Set("uLit", first.lit ? 1 : 0);
    program.Set("uUvScaleOffset", first.uvScaleOffset);
    glBindVertexArray(first.mesh->vao);
    // glVertexAttribPointer ties an attribute to the buffer bound at the time of the call, so this
    // binding has to come before the pointers below.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // OpenGL 3.3 cannot start an instanced draw at a given instance, so the attribute pointers are
    // moved instead. For instanceOffset 10 they start at 10 * sizeof(Instance), with the matrix
    // columns 0, 16, 32 and 48 bytes further on in attributes 4 to 7 and the colour in 8.
    const size_t base = instanceOffset * sizeof(Instance);
    constexpr GLsizei stride = sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + column * sizeof(Vector4)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Instance, color)));
    glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    ++_drawCalls;
}

GlProgram& CameraPass::BindWaterProgram() {
    GlProgram& water = _world->water;
    // Switches programs only when another one was bound last. Code that calls Use elsewhere has to
    // reset _boundMesh, or the uniforms set next would go to the wrong program.
    if (_boundMesh != &water) water.Use(), _boundMesh = &water;
    return water;
}

GlProgram& CameraPass::BindMeshProgram(bool textured, bool lamps) {
    // The index order matches BuildWorldPrograms: lamps first, then textured.
    GlProgram* program = &_world->mesh[lamps ? 1 : 0][textured ? 1 : 0];
    if (program != _boundMesh) program->Use(), _boundMesh = program;
    return *program;
}

// Draws the chunks in view of each terrain, joined into runs. It overwrites the shared instance
// buffer, which works because DrawOpaque has finished with it and DrawBlended uploads its own
// instances afterwards.
void CameraPass::DrawTerrains(const Camera& camera, const Matrix4& viewProj) {
    const RenderRegistry* registry = RenderRegistry::Current();
    if (!registry) return;
    const Planes planes = FrustumPlanes(viewProj);
    for (const Terrain* terrain : registry->terrains()) {
        if (((camera.cullingMask >> terrain->sceneObject()->layer()) & 1u) == 0) continue;
        const GlMesh* mesh = _meshes.Get(*terrain);
        if (!mesh) continue;
        MeshItem item;
        item.mesh = mesh;
        item.texture = _textures.white();
        // A terrain is placed by its position alone; rotation and scale are not applied.
        item.instance = {glm::translate(Matrix4(1.0f), terrain->GetPosition()), Color::White()};
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(Instance), &item.instance, GL_STREAM_DRAW);
        glBindVertexArray(mesh->vao);
        constexpr GLsizei stride = sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(column * sizeof(Vector4)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Instance, color)));
        // Only the pieces in view: most of a big terrain is behind or beside the camera.
        const Vector3 corner = terrain->GetPosition();
        const float farthest = camera.CullDistance(terrain->sceneObject()->layer());
        // Pieces side by side in a row follow each other in the index buffer: one draw for each run
        // of them in view (a draw costs a software rasteriser more than its triangles).
        GLsizei runFirst = 0, runCount = 0;
        // Draws the run gathered so far and empties it, and does nothing when there is none. The
        // first index is turned into bytes, four for each index.
        const auto drawRun = [&] {
            if (runCount == 0) return;
            glDrawElementsInstanced(GL_TRIANGLES, runCount, GL_UNSIGNED_INT,
                                    Offset(size_t(runFirst) * sizeof(uint32_t)), 1);
            ++_drawCalls;
            runCount = 0;
        };
        // The pieces no lamp reaches first, with the program without lamps, then the others.
        for (int lamps = 0; lamps < (_lights.pointCount > 0 ? 2 : 1); ++lamps) {
            GlProgram& program = _world->terrain[lamps];
            program.Use();
            // Uniforms belong to a program, so the terrain's look is set again for each of the
            // two.
            BindTerrainLook(*terrain, program);
            for (const GlTerrainChunk& chunk : mesh->chunks) {
                const Aabb box = Aabb::FromMinMax(corner + chunk.min, corner + chunk.max);
                if (!Visible(planes, box) || DistanceTo(box, _basis.position) > farthest) continue;
                // Puts each visible chunk in exactly one pass: out of a lamp's reach in the first,
                // within it in the second. With no lamps the left side is false and all of them go
                // to the single pass.
                if ((_lights.pointCount > 0 && LampsReach(_lights, box)) != (lamps == 1)) continue;
                // A run of 600 indices from 0 goes on with a chunk that starts at 600. One that
                // starts at 1200 leaves a gap, so the run is drawn first and a new one begins
                // there.
                if (runCount > 0 && runFirst + runCount != chunk.firstIndex) drawRun();
                if (runCount == 0) runFirst = chunk.firstIndex;
                runCount += chunk.indexCount;
            }
            // The last run must be drawn before the next pass changes the program.
            drawRun();
        }
    }
    // BindTerrainLook leaves a higher unit active, while the draws that follow bind their textures
    // on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

// Sets the textures and uniforms that differ between terrains. The program must be in use, since
// glUniform3fv writes to the current one.
void CameraPass::BindTerrainLook(const Terrain& terrain, GlProgram& program) {
    RenderAssets* assets = RenderAssets::Current();
    // A terrain is painted when its splat map and all four layers load; else it keeps its grass.
    std::shared_ptr<Texture2D> splat;
    std::array<std::shared_ptr<Texture2D>, 4> layers{};
    bool painted = assets && !terrain.splatMap.empty() && terrain.layerTextures.size() >= 4;
    if (painted) {
        splat = assets->LoadTexture(terrain.splatMap);
        for (size_t i = 0; i < 4; ++i) layers[i] = assets->LoadTexture(terrain.layerTextures[i]);
        painted =
            splat && std::all_of(layers.begin(), layers.end(), [](const auto& t) { return t != nullptr; });
    }
    const TerrainDetail* detail = painted ? &DetailFor(layers) : nullptr;
    // Baking may give no texture; the terrain then falls back to the unpainted look as well.
    painted = detail && detail->texture;
    program.Set("uPainted", painted ? 1 : 0);
    // The lower limit keeps a tile size of zero or less from reaching the shader.
    program.Set("uTileSize", std::max(terrain.layerTileSize, 0.1f));
    // Uploads four vectors in one call, so the means have to lie one after another in memory.
    if (painted) glUniform3fv(program.Location("uLayerMean"), 4, glm::value_ptr(detail->means[0]));
    glActiveTexture(GLenum(GL_TEXTURE0 + kTerrainUnit));
    // An unpainted terrain gets plain white on both units, so nothing from the terrain before it
    // stays bound there.
    glBindTexture(GL_TEXTURE_2D, painted ? _textures.Texture(splat.get()) : _textures.white());
    program.Set("uSplat", kTerrainUnit);
    glActiveTexture(GLenum(GL_TEXTURE0 + kTerrainUnit + 1));
    glBindTexture(GL_TEXTURE_2D, painted ? _textures.Texture(detail->texture.get()) : _textures.white());
    program.Set("uDetail", kTerrainUnit + 1);
}

// Remembers the bake for one set of layers and repeats it when a texture or its version differs.
// Terrains sharing their layers share the bake, while alternating between two sets bakes each
// time. All four layers must be non-null, and the returned reference holds new content after a
// call with other layers.
const TerrainDetail& CameraPass::DetailFor(const std::array<std::shared_ptr<Texture2D>, 4>& layers) {
    bool same = true;
    // Layers are held weakly: an expired one locks to null, which never equals a loaded texture,
    // so a stale bake is not reused.
    for (size_t i = 0; i < layers.size(); ++i)
        same = same && _detail.layers[i].lock() == layers[i] && _detail.versions[i] == layers[i]->version();
    if (same) return _detail.baked;
    for (size_t i = 0; i < layers.size(); ++i) {
        _detail.layers[i] = layers[i];
        _detail.versions[i] = layers[i]->version();
    }
    _detail.baked = BakeTerrainDetail({layers[0].get(), layers[1].get(), layers[2].get(), layers[3].get()});
    return _detail.baked;
}

// Renders the sun's depth map around the point the camera looks at and returns whether there is
// one to use. False means no registry or no casters, and the GL state is then untouched. On
// success its own framebuffer, viewport and disabled culling are left in place for Draw to
// replace.
bool CameraPass::DrawShadowMap(const Camera& camera, const Vector3& towardsSun) {
    const RenderRegistry* registry = RenderRegistry::Current();
    if (!registry) return false;
    const Transform* eye = camera.transform();
    const Vector3 sun = glm::normalize(towardsSun);
    // lookAt needs an up vector that is not parallel to the view direction, so a sun almost
    // straight overhead or below uses the z axis.
    const Vector3 up = std::abs(sun.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // The view depends on the sun alone and not on the camera. That gives the texel grid a fixed
    // place in the world, which the snapping below relies on.
    const Matrix4 view = glm::lookAt(sun * 200.0f, Vector3(0.0f), up);
    // The square follows what the camera looks at, moved in whole texels so edges don't crawl.
    Vector3 focus = Vector3(view * Vector4(eye->position() + eye->forward() * (kShadowRadius * 0.7f), 1.0f));
    // With 1024 texels this is 0.09375 m. A focus at x = 10.3 is 109.87 texels along and drops to
    // 109, so 10.21875; the square then moves in whole steps as the camera glides.
    const float texel = 2.0f * kShadowRadius / float(_shadowSize);
    focus.x = std::floor(focus.x / texel) * texel;
    focus.y = std::floor(focus.y / texel) * texel;
    // The near and far planes lie 300 m either side of the focus, leaving room for casters well
    // outside the 96 m square's centre along the light's direction.
    const Matrix4 projection =
        glm::ortho(focus.x - kShadowRadius, focus.x + kShadowRadius, focus.y - kShadowRadius,
                   focus.y + kShadowRadius, -focus.z - 300.0f, -focus.z + 300.0f);
    _shadowViewProj = projection * view;

    // Casters are tested against the light's box, not the camera's view, so something behind the
    // camera can still throw its shadow into the picture.
    const Planes planes = FrustumPlanes(_shadowViewProj);
    _casters.clear();
    for (const Renderer* r : registry->renderers()) {
        if (r->kind() != RendererKind::Mesh || !r->castShadows) continue;
        if (((camera.cullingMask >> r->sceneObject()->layer()) & 1u) == 0) continue;
        // See-through materials cast nothing. The limits are those CollectMesh uses to tell opaque
        // from blended.
        const Material* material = r->sharedMaterial().get();
        if (material &&
            (material->effectiveRenderQueue() >= kTransparentQueue || material->color().a < 0.999f))
            continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh ||
            !Visible(planes, static_cast<const MeshRenderer*>(r)->BoundsWith(*filter)))
            continue;
        // The full mesh casts at any distance, even where CollectMesh picks the far one for
        // drawing.
        const GlMesh* mesh = _meshes.Get(filter->mesh);
        if (!mesh) continue;
        MeshItem item;
        item.mesh = mesh;
        // The matrix is all this pass feeds to the shader, so the item's other fields keep their
        // defaults.
        item.instance.model = r->transform()->localToWorldMatrix();
        _casters.push_back(item);
    }
    if (_casters.empty()) return false;
    // Brings equal meshes together so that each can be drawn in one instanced call. The instances
    // are copied afterwards, so both lists have the same order.
    std::sort(_casters.begin(), _casters.end(),
              [](const MeshItem& a, const MeshItem& b) { return a.mesh < b.mesh; });
    _instances.clear();
    for (const MeshItem& item : _casters) _instances.push_back(item.instance);

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, _shadowSize, _shadowSize);
    // An enabled scissor would limit the clear and the drawing to a part of the map.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);  // thin parts and open shapes cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that a lit surface does not shadow
    // itself through rounding.
    glPolygonOffset(2.0f, 4.0f);
    _shadowProgram.Use();
    _shadowProgram.Set("uViewProj", _shadowViewProj);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(Instance)), _instances.data(),
                 GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(Instance);
    size_t start = 0;
    // Runs one step past the end so that the last group is drawn too. For meshes A, A, B it draws
    // two copies of A at i = 2 and one of B at i = 3.
    for (size_t i = 1; i <= _casters.size(); ++i) {
        if (i < _casters.size() && _casters[i].mesh == _casters[start].mesh) continue;
        const GlMesh* mesh = _casters[start].mesh;
        glBindVertexArray(mesh->vao);
        const size_t base = start * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + column * sizeof(Vector4)));
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(i - start));
        ++_drawCalls;
        start = i;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    return true;
}

// Uploads all instances once and then draws the sorted list run by run. An item's index in _opaque
// is also its index in the buffer, so start serves as the instance offset.
void CameraPass::DrawOpaque() {
    if (_opaque.empty()) return;
    _instances.clear();
    for (const MeshItem& item : _opaque) _instances.push_back(item.instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(Instance)), _instances.data(),
                 GL_STREAM_DRAW);
    size_t start = 0;
    for (size_t i = 1; i <= _opaque.size(); ++i) {
        const MeshItem& a = _opaque[start];
        // A run ends at the list's end or where something DrawMeshRun sets would change. The queue
        // is not compared, so equal looks that meet at a queue boundary are drawn together.
        const bool runEnds = i == _opaque.size() || _opaque[i].mesh != a.mesh ||
                             _opaque[i].texture != a.texture || _opaque[i].lit != a.lit ||
                             _opaque[i].lamps != a.lamps || _opaque[i].uvScaleOffset != a.uvScaleOffset;
        if (!runEnds) continue;
        DrawMeshRun(a, start, i - start);
        if (profiling()) _profile->Mark(a.mesh->name.empty() ? std::string_view("meshes") : a.mesh->name);
        start = i;
    }
}

// Draws the sorted see-through items one by one, switching between meshes and dynamic vertices as
// the order demands. All data is uploaded beforehand, so the loop changes only state and ranges.
void CameraPass::DrawBlended() {
    if (_blended.empty()) return;
    if (!_vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(DynamicVertex)), _vertices.data(),
                     GL_STREAM_DRAW);
    }
    if (!_blendedMeshes.empty()) {
        _instances.clear();
        for (const MeshItem& item : _blendedMeshes) _instances.push_back(item.instance);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(Instance)), _instances.data(),
                     GL_STREAM_DRAW);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque things hide these items, but not written, so a see-through
    // surface cannot cut away another one behind it.
    glDepthMask(GL_FALSE);
    bool meshProgram = true;  // in use since Draw
    // A sign's text lies on its board's face: pulled a little towards the camera it wins the depth
    // test there, where equal depths would drop some of its letters and keep others.
    glPolygonOffset(-1.0f, -8.0f);
    for (const BlendedDraw& d : _blended) {
        if (d.lettering)
            glEnable(GL_POLYGON_OFFSET_FILL);
        else
            glDisable(GL_POLYGON_OFFSET_FILL);
        if (d.meshItem >= 0) {
            // DrawMeshRun binds the program itself; what has to be undone here is the culling that
            // the dynamic draws switched off.
            if (!meshProgram) glEnable(GL_CULL_FACE), meshProgram = true;
            // One instance at a time, because batching equal meshes would break the far-to-near
            // order. The item's index is also its place in the instance buffer.
            DrawMeshRun(_blendedMeshes[size_t(d.meshItem)], size_t(d.meshItem), 1);
            continue;
        }
        // Sprites, strips and text show from both sides.
        if (meshProgram)
            _world->dynamic.Use(), _boundMesh = nullptr, glDisable(GL_CULL_FACE), meshProgram = false;
        glBindVertexArray(_dynamicVao);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        glDrawArrays(GL_TRIANGLES, GLint(d.first), GLsizei(d.count));
        ++_drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The last item may have been a sprite or a text, which leaves culling off.
    glEnable(GL_CULL_FACE);
}

}  // namespace farm::gl
