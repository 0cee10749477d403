#pragma once
// Draws one camera's view into the bound framebuffer: the sun's shadow map (a square around what
// the camera looks at, the casters in instanced batches), clear (colour, depth or nothing),
// opaque meshes in instanced batches, the terrains painted by their splat maps, the sky where
// nothing was drawn, then everything
// see-through back to front (meshes with blending, sprites, lines, particles, 3D text). Honours the
// culling mask and the per-layer cull distances, and skips what lies outside the view.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/TerrainDetail.h"
#include "platform/render/gl/detail/DynamicGeometry.h"
#include "platform/render/gl/detail/GlMeshCache.h"
#include "platform/render/gl/detail/GlProgram.h"
#include "platform/render/gl/detail/GlTextureCache.h"
#include "platform/render/gl/detail/LightSetup.h"
#include "platform/render/gl/detail/PassProfile.h"
#include "platform/render/gl/detail/TextLayout.h"

namespace farm {
class Camera;
class Material;
class MeshFilter;
class Renderer;
class Terrain;
}  // namespace farm

namespace farm::gl {

struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
};

class CameraPass {
public:
    CameraPass() = default;
    ~CameraPass();
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;

    /// Needs a current GL context; false with the reason in `error`.
    bool Initialize(const std::string& fontFile, std::string& error);
    /// Draws into whatever framebuffer is bound, inside `viewport`.
    void Draw(const Camera& camera, const Viewport& viewport);
    /// Off draws no shadow map; low draws it at half the texels of high.
    void SetShadowQuality(ShadowQuality quality);
    /// A triangle covering the viewport, for programs built on shaders::kScreenVertex.
    void DrawScreenTriangle() const;

    /// Marks each pass drawn here in `profile` (while it is enabled).
    void SetProfile(PassProfile* profile) { _profile = profile; }
    GlTextureCache& textures() { return _textures; }
    GlMeshCache& meshes() { return _meshes; }

    // Counts of the last Draw, for the window's statistics.
    int drawCalls() const { return _drawCalls; }

private:
    struct Instance {
        Matrix4 model;
        Color color;
    };
    /// A mesh to draw: what batches it (mesh, look) and where.
    struct MeshItem {
        const GlMesh* mesh = nullptr;
        GLuint texture = 0;
        Vector4 uvScaleOffset{1, 1, 0, 0};
        bool lit = true;
        bool lamps = false;  // a lamp may reach it: drawn with the program that has them
        bool water = false;  // drawn with the water's program
        Instance instance;
        float distance = 0;
        int queue = 0;
        int sortingOrder = 0;
    };
    /// Something see-through: a mesh item, or a range of the frame's dynamic vertices.
    struct BlendedDraw {
        int queue = 0;
        int sortingOrder = 0;
        float distance = 0;
        int meshItem = -1;  // index in _blendedMeshes, or -1 for a vertex range
        GLuint texture = 0;
        uint32_t first = 0, count = 0;
        bool lettering = false;  // text: drawn over the surface it is written on
    };

    /// Clears as the camera asks; a sky waits for DrawSky, after the opaque world.
    void Clear(const Camera& camera);
    void DrawSky(const Matrix4& viewProj);
    void Collect(const Camera& camera, const Matrix4& viewProj);
    void CollectMesh(const Renderer& renderer, const MeshFilter& filter, float distance, const Aabb& box);
    void CollectDynamic(const Renderer& renderer, float distance, const Camera& camera);
    void DrawTerrains(const Camera& camera, const Matrix4& viewProj);
    /// Renders the sun's depth around the camera's view; false when nothing casts shadows.
    bool DrawShadowMap(const Camera& camera, const Vector3& towardsSun);
    void BindTerrainLook(const Terrain& terrain, GlProgram& program);
    /// The layers' packed picture, baked again only when a layer changes.
    const TerrainDetail& DetailFor(const std::array<std::shared_ptr<Texture2D>, 4>& layers);
    void DrawOpaque();
    void DrawBlended();
    void DrawMeshRun(const MeshItem& first, size_t instanceOffset, size_t count);
    /// The mesh program for this frame's lamps and the look, put in use.
    GlProgram& BindMeshProgram(bool textured, bool lamps);
    GlProgram& BindWaterProgram();
    void UseMeshProgram(const Camera& camera, const Matrix4& viewProj, const LightUniforms& lights,
                        bool shadows);
    /// The camera's map fog (or none) bound for this frame's programs.
    void BindMapFog(const Camera& camera);
    void ApplyMapFog(GlProgram& program) const;

    /// The programs that draw the world, for one choice of the map fog.
    struct WorldPrograms {
        GlProgram mesh[2][2];  // [with lamps][with a picture]
        GlProgram terrain[2];  // [with lamps]
        GlProgram water;
        GlProgram dynamic;  // sprites, lines, particles and lettering
    };
    bool BuildWorldPrograms(WorldPrograms& set, bool mapFog, std::string& error);
    WorldPrograms _worldPrograms[2];             // [with the map fog]
    WorldPrograms* _world = &_worldPrograms[0];  // this camera's
    LightUniforms _lights;                       // this camera's
    struct {
        Vector4 area{0, 0, 0, 0.5f};  // the map's middle, 1 / its side, half a texel
        Vector4 color{0.0f};
        bool planeXY = false;
    } _mapFog;                        // this camera's
    GlProgram* _boundMesh = nullptr;  // the mesh program in use, if one is
    GlProgram _skyProgram;
    GlProgram _shadowProgram;
    GLuint _shadowFramebuffer = 0;
    GLuint _shadowTexture = 0;
    Matrix4 _shadowViewProj{1.0f};
    bool _shadowReady = false;
    bool _shadowsOn = true;
    int _shadowSize = 0;  // texels per side
    GlTextureCache _textures;
    GlMeshCache _meshes;
    TextLayout _text;
    GLuint _instanceBuffer = 0;
    GLuint _dynamicVao = 0;
    GLuint _dynamicBuffer = 0;
    GLuint _screenVao = 0;
    bool _ready = false;
    bool _skyPending = false;
    struct BakedDetail {
        std::array<std::weak_ptr<Texture2D>, 4> layers;
        std::array<uint64_t, 4> versions{};
        TerrainDetail baked;
    } _detail;

    // Per frame, kept to avoid allocating once grown.
    std::vector<MeshItem> _opaque;
    std::vector<MeshItem> _casters;
    std::vector<MeshItem> _blendedMeshes;
    std::vector<BlendedDraw> _blended;
    std::vector<Instance> _instances;
    std::vector<DynamicVertex> _vertices;
    CameraBasis _basis;
    int _drawCalls = 0;
    PassProfile* _profile = nullptr;
    bool profiling() const { return _profile && _profile->enabled(); }
};

}  // namespace farm::gl
