/*
 * Runs the registered geometry sources into a builder, keeps the built mesh and publishes it
 * through NavMesh while the component is active and enabled. A failed build is logged and leaves
 * the previous mesh in place.
 */
#include "platform/nav/NavMeshSurface.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace farm {
namespace {

// Made on first use, so sources can register during static initialisation.
std::map<std::string, NavMeshSurface::GeometrySource>& Sources() {
    static std::map<std::string, NavMeshSurface::GeometrySource> sources;
    return sources;
}

}  // namespace

void NavMeshSurface::RegisterGeometrySource(std::string name, GeometrySource add) {
    Sources()[std::move(name)] = std::move(add);
}

bool NavMeshSurface::BuildNavMesh() {
    NavMeshBuilder builder;
    for (const auto& [sourceName, add] : Sources()) add(builder, *this);

    std::string error;
    std::shared_ptr<NavMeshData> built = builder.Build(settings, &error);
    if (!built) {
        Log::Error("NavMeshSurface '" + name() + "': no navigation mesh: " + error);
        return false;
    }
    // Must come before _data is replaced, because RemoveData recognises the old mesh by its
    // pointer.
    if (_data && isActiveAndEnabled()) NavMesh::RemoveData(_data);
    _data = std::move(built);
    if (isActiveAndEnabled()) NavMesh::SetData(_data);
    return true;
}

void NavMeshSurface::Start() {
    if (!_data) BuildNavMesh();
}

void NavMeshSurface::OnEnable() {
    if (_data) NavMesh::SetData(_data);
}

void NavMeshSurface::OnDisable() {
    if (_data) NavMesh::RemoveData(_data);
}

}  // namespace farm
