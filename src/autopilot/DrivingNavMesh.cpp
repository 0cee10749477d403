#include "autopilot/DrivingNavMesh.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/terrain/Terrain.h"

namespace farm::autopilot {
namespace {

constexpr float kMargin = 40.0f;      // metres of ground round the trip
constexpr float kClearance = 0.6f;    // metres kept between the vehicle's side and anything solid
constexpr float kResolution = 2.0f;   // metres between ground samples
constexpr float kBlockHeight = 4.0f;  // metres an obstacle stands at least, so it blocks
// Volumes that end the game when driven into: a careful driver keeps out of them.
constexpr std::array<std::string_view, 2> kLosingVolumes = {"GameOver", "LoseTrigger"};

bool IsLosingVolume(const SceneObject& o) {
    for (const auto& c : o.components())
        for (std::string_view name : kLosingVolumes)
            if (c->type().name == name) return true;
    return false;
}

// A block standing from below the ground to at least kBlockHeight over it: `corners` are the
// bottom four then the top four, going round the same way.
void AddBlock(NavMeshBuilder& builder, std::array<Vector3, 8> v, float groundY) {
    for (int i = 0; i < 4; ++i) {
        v[i].y = std::min(v[i].y, groundY) - 1.0f;
        v[i + 4].y = std::max(v[i + 4].y, groundY + kBlockHeight);
    }
    // Outward faces for corners going round counter-clockwise seen from above.
    static constexpr uint32_t kFaces[36] = {4, 6, 5, 4, 7, 6, 0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1,
                                            1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    // A mirrored placement goes round the other way: turn the faces back out.
    const Vector3 e1 = v[1] - v[0], e2 = v[3] - v[0];
    if (e1.z * e2.x - e1.x * e2.z > 0) {
        static constexpr uint32_t kFlipped[36] = {4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2, 0, 5, 4, 0, 1, 5,
                                                  1, 6, 5, 1, 2, 6, 2, 7, 6, 2, 3, 7, 3, 4, 7, 3, 0, 4};
        builder.AddTriangles(v, kFlipped);
        return;
    }
    builder.AddTriangles(v, kFaces);
}

// The collider's solid as a block: boxes as they stand (turned with their object), anything else
// as its world box.
std::array<Vector3, 8> Corners(const Collider& collider) {
    const ShapeSpec shape = collider.shapeSpec();
    Vector3 center, half;
    Matrix4 toWorld(1.0f);
    if (shape.kind == ShapeKind::Box) {
        center = shape.center;
        half = glm::abs(shape.params) * 0.5f;
        toWorld = collider.transform()->localToWorldMatrix();
    } else {
        const Bounds b = collider.bounds();
        center = b.center;
        half = b.extents;
    }
    const float xs[4] = {-1, 1, 1, -1}, zs[4] = {-1, -1, 1, 1};
    std::array<Vector3, 8> v;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local = center + half * Vector3{xs[i % 4], i < 4 ? -1.0f : 1.0f, zs[i % 4]};
        v[i] = Vector3(toWorld * Vector4(local, 1.0f));
    }
    return v;
}

struct Area {
    Vector2 min, max;
    bool Holds(const Bounds& b) const {
        return b.max().x >= min.x && b.min().x <= max.x && b.max().z >= min.y && b.min().z <= max.y;
    }
};

int TrafficLayer() {
    static const int layer = Layers::NameToLayer("Traffic");
    return layer;
}

struct Ground {
    const Terrain* terrain = nullptr;
    float fallback = 0;  // without a terrain: the height the vehicle stands at
    float At(float x, float z) const {
        return terrain ? terrain->GetPosition().y + terrain->SampleHeight({x, 0, z}) : fallback;
    }
};

void AddObstacles(NavMeshBuilder& builder, const SceneObject& o, const SceneObject* driven, const Area& area,
                  const Ground& ground) {
    if (!o.activeInHierarchy() || &o == driven) return;
    // Traffic moves on: the autopilot brakes for it rather than planning round where it stood.
    if (o.layer() == TrafficLayer()) return;
    const bool losing = IsLosingVolume(o);
    for (const auto& c : o.components()) {
        const auto* collider = dynamic_cast<const Collider*>(c.get());
        if (!collider || !collider->enabled()) continue;
        if (dynamic_cast<const TerrainCollider*>(collider) || dynamic_cast<const WheelCollider*>(collider))
            continue;
        if (collider->isTrigger && !losing) continue;
        const Bounds b = collider->bounds();
        if (area.Holds(b)) AddBlock(builder, Corners(*collider), ground.At(b.center.x, b.center.z));
    }
    for (const auto& child : o.children()) AddObstacles(builder, *child, driven, area, ground);
}

}  // namespace

DrivingNavMesh::DrivingNavMesh() = default;
DrivingNavMesh::~DrivingNavMesh() = default;

bool DrivingNavMesh::Covers(Vector2 a, Vector2 b, float halfWidth) const {
    const auto inside = [&](Vector2 p) {
        return p.x >= _min.x + 5 && p.x <= _max.x - 5 && p.y >= _min.y + 5 && p.y <= _max.y - 5;
    };
    return _data && std::abs(halfWidth - _halfWidth) < 0.05f && inside(a) && inside(b);
}

void DrivingNavMesh::Forget() {
    _data.reset();
}

bool DrivingNavMesh::Build(Vector2 a, Vector2 b, float halfWidth, const SceneObject* driven) {
    _data.reset();
    Engine* engine = Engine::Current();
    if (!engine) return false;
    const Area area{glm::min(a, b) - Vector2{kMargin, kMargin}, glm::max(a, b) + Vector2{kMargin, kMargin}};
    const Vector2 size = area.max - area.min;

    NavMeshBuilder builder;
    Ground ground;
    ground.fallback = driven ? driven->transform()->position().y - 1.0f : 0.0f;
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : scene->roots())
            if (!ground.terrain)
                if (const Terrain* t = root->GetComponentInChildren<Terrain>(); t && t->isActiveAndEnabled())
                    ground.terrain = t;
    builder.AddHeightfield({area.min.x, 0, area.min.y}, size.x, size.y, kResolution,
                           [&](float x, float z) { return ground.At(x, z); });
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : scene->roots()) AddObstacles(builder, *root, driven, area, ground);

    NavMeshBuildSettings settings;
    settings.agentRadius = halfWidth + kClearance;
    settings.agentHeight = 2.0f;
    settings.agentClimb = 0.6f;
    settings.agentSlope = 30.0f;
    settings.cellSize = 0.5f;
    settings.cellHeight = 0.25f;
    settings.tileSize = 64;
    settings.minRegionArea = 20.0f;
    std::string error;
    _data = builder.Build(settings, &error);
    if (!_data) {
        Log::Warning("autopilot: no navigation mesh for the trip: " + error);
        return false;
    }
    _min = area.min;
    _max = area.max;
    _halfWidth = halfWidth;
    return true;
}

}  // namespace farm::autopilot
