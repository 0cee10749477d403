#pragma once
// Builds the scene's navigation mesh on its first frame, once every object of the scene is
// there, and makes it the active NavMesh while enabled:
//
//   {"type": "NavMeshSurface", "collectObjects": "All", "layerMask": 513,
//    "settings": {"agentRadius": 0.6, "cellSize": 0.3}}
//
// Geometry: what the registered geometry sources add (render adds the meshes of MeshFilters on the
// chosen layers, the terrain module its heightfields).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshData.h"

namespace farm {

class NavMeshBuilder;

enum class CollectObjects { All = 0, Children = 1 };
constexpr auto EnumNames(CollectObjects) {
    return std::array{std::pair{CollectObjects::All, "All"}, std::pair{CollectObjects::Children, "Children"}};
}

class NavMeshSurface final : public Component {
public:
    static constexpr std::string_view kTypeName = "NavMeshSurface";

    /// Every object of the loaded scenes, or this object and its children.
    CollectObjects collectObjects = CollectObjects::All;
    /// Layers whose geometry is walked on; moving things (vehicles, cows) belong on others.
    uint32_t layerMask = 0xFFFFFFFFu;
    NavMeshBuildSettings settings;

    /// Adds geometry of some other kind to every build: `add(builder, surface)` is called with the
    /// surface being built. Registering a name again replaces its source.
    using GeometrySource = std::function<void(NavMeshBuilder&, const NavMeshSurface&)>;
    static void RegisterGeometrySource(std::string name, GeometrySource add);

    /// Builds now (the first frame does it on its own); false, logged, when nothing walkable was found.
    bool BuildNavMesh();
    const std::shared_ptr<NavMeshData>& navMeshData() const { return _data; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<NavMeshSurface>& f) {
        f("collectObjects", &NavMeshSurface::collectObjects)("layerMask", &NavMeshSurface::layerMask);
        f("settings", &NavMeshSurface::settings);
    }

private:
    std::shared_ptr<NavMeshData> _data;
};

}  // namespace farm
