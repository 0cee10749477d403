#pragma once
// Draws one camera's view into the bound framebuffer: the sun's shadow map (a square around what
// the camera looks at, the casters in instanced batches), clear (sky, colour, depth or nothing),
// the terrains painted by their splat maps, opaque meshes in instanced batches, then everything
// see-through back to front (meshes with blending, sprites, lines, particles, 3D text). Honours the
// culling mask and the per-layer cull distances, and skips what lies outside the view.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/gl/detail/DynamicGeometry.h"
#include "platform/render/gl/detail/GlMeshCache.h"
#include "platform/render/gl/detail/GlProgram.h"
#include "platform/render/gl/detail/GlTextureCache.h"
#include "platform/render/gl/detail/LightSetup.h"
#include "platform/render/gl/detail/TextLayout.h"

namespace farm {
class Camera;
class Material;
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
    /// A triangle covering the viewport, for programs built on shaders::kScreenVertex.
    void DrawScreenTriangle() const;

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
    };

    void Clear(const Camera& camera, const Matrix4& viewProj);
    void Collect(const Camera& camera, const Matrix4& viewProj);
    void CollectMesh(const Renderer& renderer, float distance);
    void CollectDynamic(const Renderer& renderer, float distance, const Camera& camera);
    void DrawTerrains(const Camera& camera, const Matrix4& viewProj);
    /// Renders the sun's depth around the camera's view; false when nothing casts shadows.
    bool DrawShadowMap(const Camera& camera, const Vector3& towardsSun);
    void BindTerrainLook(const Terrain& terrain);
    void DrawOpaque();
    void DrawBlended();
    void DrawMeshRun(const MeshItem& first, size_t instanceOffset, size_t count);
    void UseMeshProgram(const Camera& camera, const Matrix4& viewProj, const LightUniforms& lights,
                        bool shadows);

    GlProgram _meshProgram;
    GlProgram _dynamicProgram;
    GlProgram _skyProgram;
    GlProgram _terrainProgram;
    GlProgram _shadowProgram;
    GLuint _shadowFramebuffer = 0;
    GLuint _shadowTexture = 0;
    Matrix4 _shadowViewProj{1.0f};
    bool _shadowReady = false;
    GlTextureCache _textures;
    GlMeshCache _meshes;
    TextLayout _text;
    GLuint _instanceBuffer = 0;
    GLuint _dynamicVao = 0;
    GLuint _dynamicBuffer = 0;
    GLuint _screenVao = 0;
    bool _ready = false;

    // Per frame, kept to avoid allocating once grown.
    std::vector<MeshItem> _opaque;
    std::vector<MeshItem> _casters;
    std::vector<MeshItem> _blendedMeshes;
    std::vector<BlendedDraw> _blended;
    std::vector<Instance> _instances;
    std::vector<DynamicVertex> _vertices;
    CameraBasis _basis;
    int _drawCalls = 0;
};

}  // namespace farm::gl
