// Render depends on navigation here, not the other way round: navigation only offers the hook.
#include "platform/render/MeshNavSource.h"

#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace farm {
namespace {

/// Reused between meshes: a build walks every mesh of the scene.
struct Scratch {
    // Vertices in world space, in the mesh's own order so its indices still fit.
    std::vector<Vector3> world;
    std::vector<uint32_t> flipped;
};

void AddMesh(NavMeshBuilder& builder, const Mesh& mesh, const Matrix4& localToWorld, Scratch& scratch) {
    scratch.world.clear();
    for (const Vector3& v : mesh.vertices())
        scratch.world.push_back(Vector3(localToWorld * Vector4(v, 1.0f)));
    // A mirroring placement turns the faces inside out; swap the order back.
    if (glm::determinant(Matrix4(localToWorld)) >= 0) {
        builder.AddTriangles(scratch.world, mesh.triangles());
        return;
    }
    scratch.flipped.assign(mesh.triangles().begin(), mesh.triangles().end());
    // Swapping the last two corners reverses the winding: (0, 1, 2) becomes (0, 2, 1). It works on
    // a copy because the mesh is const and may be shared.
    for (size_t i = 0; i + 2 < scratch.flipped.size(); i += 3)
        std::swap(scratch.flipped[i + 1], scratch.flipped[i + 2]);
    builder.AddTriangles(scratch.world, scratch.flipped);
}

void AddMeshFilters(NavMeshBuilder& builder, const SceneObject& o, uint32_t layerMask, Scratch& scratch) {
    // An inactive object ends the walk here, so its children are left out with it.
    if (!o.activeInHierarchy()) return;
    // The mask decides for this object alone; children on other layers are still visited below.
    // Layer 3 tests bit value 8.
    if (layerMask & (1u << o.layer()))
        for (const MeshFilter* f : o.GetComponents<MeshFilter>())
            if (f->mesh) AddMesh(builder, *f->mesh, o.transform()->localToWorldMatrix(), scratch);
    for (const auto& child : o.children()) AddMeshFilters(builder, *child, layerMask, scratch);
}

}  // namespace

void RegisterMeshNavSource() {
    // The callback captures nothing, so it holds no scene or engine pointer and looks both up on
    // each call.
    NavMeshSurface::RegisterGeometrySource(
        "meshes", [](NavMeshBuilder& builder, const NavMeshSurface& surface) {
            Scratch scratch;
            if (surface.collectObjects == CollectObjects::Children) {
                // The walk starts at the surface's own object, so its own meshes count as well as
                // its children's.
                AddMeshFilters(builder, *surface.sceneObject(), surface.layerMask, scratch);
                return;
            }
            Engine* engine = Engine::Current();
            // With no current engine there are no scenes to walk, and the source adds nothing.
            if (!engine) return;
            for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
                for (const auto& root : scene->roots())
                    AddMeshFilters(builder, *root, surface.layerMask, scratch);
        });
}

}  // namespace farm
