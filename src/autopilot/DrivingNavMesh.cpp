#include "autopilot/DrivingNavMesh.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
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

// The losing volumes' types, looked up by name once a trip.
class LosingVolumes {
public:
    LosingVolumes() {
        for (size_t i = 0; i < kLosingVolumes.size(); ++i)
            _types[i] = ComponentRegistry::Instance().Find(kLosingVolumes[i]);
    }
    bool Holds(const SceneObject& o) const {
        for (const auto& c : o.components())
            for (const ComponentType* type : _types)
                if (type && &c->type() == type) return true;
        return false;
    }

private:
    std::array<const ComponentType*, kLosingVolumes.size()> _types{};
};

// The objects at or over a collider the walk may add: what lies beside them holds nothing for it
// (a field's thousands of cells have triggers only), so the walk keeps to them, in its own order.
std::unordered_set<const SceneObject*> OverObstacles(const LosingVolumes& losing) {
    std::unordered_set<const SceneObject*> over;
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return over;
    std::vector<Collider*> colliders;
    world->CollectColliders(colliders);
    over.reserve(colliders.size());
    for (const Collider* c : colliders) {
        const SceneObject* o = c->sceneObject();
        if (!o || (c->isTrigger && !losing.Holds(*o))) continue;
        for (; o && over.insert(o).second; o = o->parent()) {
        }
    }
    return over;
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

std::string FormatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
}

struct Area {
    Vector2 min, max;
    bool Holds(const Bounds& b) const {
        return b.max().x >= min.x && b.min().x <= max.x && b.max().z >= min.y && b.min().z <= max.y;
    }
};

// The terrain's height as Terrain::SampleHeight gives it, its place looked up once: the heightfield
// samples it thousands of times on the game thread.
struct Ground {
    const TerrainData* terrain = nullptr;
    Vector3 origin{0, 0, 0};
    float fallback = 0;  // without a terrain: the height the vehicle stands at
    void Use(const Terrain& t) {
        terrain = &t.terrainData;
        origin = t.GetPosition();
    }
    float At(float x, float z) const {
        if (!terrain) return fallback;
        const Vector3 local = Vector3{x, 0, z} - origin;
        return origin.y +
               terrain->GetInterpolatedHeight(local.x / terrain->size.x, local.z / terrain->size.z);
    }
};

// What a component is to the walk, known per component type: the scene holds tens of thousands of
// components of a few dozen types, and a dynamic_cast on each costs milliseconds of the frame.
class Walk {
public:
    Walk(NavMeshBuilder& builder, const SceneObject* driven, const Area& area, const Ground& ground)
        : _builder(builder), _driven(driven), _area(area), _ground(ground), _over(OverObstacles(_losing)) {
        _kinds.reserve(64);
    }

    void AddObstacles(const SceneObject& o) {
        if (!_over.contains(&o) || !o.activeInHierarchy() || &o == _driven) return;
        // Traffic moves on: the autopilot brakes for it rather than planning round where it stood.
        // A barrier's arm opens as the vehicle comes up to it.
        if (o.layer() == _trafficLayer || o.layer() == _barrierLayer) return;
        for (const auto& c : o.components()) {
            if (!IsSolid(*c)) continue;
            const auto& collider = static_cast<const Collider&>(*c);
            if (!collider.enabled() || (collider.isTrigger && !_losing.Holds(o))) continue;
            const Bounds b = collider.bounds();
            if (_area.Holds(b)) AddBlock(_builder, Corners(collider), _ground.At(b.center.x, b.center.z));
        }
        for (const auto& child : o.children()) AddObstacles(*child);
    }

private:
    const int _trafficLayer = Layers::NameToLayer("Traffic");
    const int _barrierLayer = Layers::NameToLayer("Barriers");
    // Colliders other than the ground's and the wheels'.
    bool IsSolid(const Component& c) {
        const ComponentType* type = &c.type();
        for (const auto& [known, solid] : _kinds)
            if (known == type) return solid;
        const auto* collider = dynamic_cast<const Collider*>(&c);
        const bool solid = collider && !dynamic_cast<const TerrainCollider*>(collider) &&
                           !dynamic_cast<const WheelCollider*>(collider);
        _kinds.emplace_back(type, solid);
        return solid;
    }

    NavMeshBuilder& _builder;
    const SceneObject* _driven;
    const Area& _area;
    const Ground& _ground;
    const LosingVolumes _losing;
    const std::unordered_set<const SceneObject*> _over;
    std::vector<std::pair<const ComponentType*, bool>> _kinds;
};

}  // namespace

DrivingNavMesh::DrivingNavMesh() = default;
DrivingNavMesh::~DrivingNavMesh() = default;

bool DrivingNavMesh::Covers(Vector2 a, Vector2 b, float halfWidth) const {
    const auto inside = [&](Vector2 p) {
        return p.x >= _min.x + 5 && p.x <= _max.x - 5 && p.y >= _min.y + 5 && p.y <= _max.y - 5;
    };
    return (_data || _building.valid()) && std::abs(halfWidth - _halfWidth) < 0.05f && inside(a) && inside(b);
}

void DrivingNavMesh::Forget() {
    if (_building.valid()) _building.get();
    _data.reset();
}

void DrivingNavMesh::Start(Vector2 a, Vector2 b, float halfWidth, const SceneObject* driven) {
    Forget();
    Engine* engine = Engine::Current();
    if (!engine) return;
    const auto started = std::chrono::steady_clock::now();
    const Area area{glm::min(a, b) - Vector2{kMargin, kMargin}, glm::max(a, b) + Vector2{kMargin, kMargin}};
    const Vector2 size = area.max - area.min;

    auto builder = std::make_unique<NavMeshBuilder>();
    Ground ground;
    ground.fallback = driven ? driven->transform()->position().y - 1.0f : 0.0f;
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : scene->roots())
            if (!ground.terrain)
                if (const Terrain* t = root->GetComponentInChildren<Terrain>(); t && t->isActiveAndEnabled())
                    ground.Use(*t);
    builder->AddHeightfield({area.min.x, 0, area.min.y}, size.x, size.y, kResolution,
                            [&](float x, float z) { return ground.At(x, z); });
    Walk walk(*builder, driven, area, ground);
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : scene->roots()) walk.AddObstacles(*root);

    NavMeshBuildSettings settings;
    settings.agentRadius = halfWidth + kClearance;
    settings.agentHeight = 2.0f;
    settings.agentClimb = 0.6f;
    settings.agentSlope = 30.0f;
    settings.cellSize = 0.5f;
    settings.cellHeight = 0.25f;
    settings.tileSize = 64;
    settings.minRegionArea = 20.0f;
    // The builder holds copies of the geometry only: the scene may change while it works.
    _building = std::async(std::launch::async, [builder = std::move(builder), settings] {
        Result r;
        r.mesh = builder->BuildUnlogged(settings, &r.error, &r.summary);
        return r;
    });
    _min = area.min;
    _max = area.max;
    _halfWidth = halfWidth;
    _readMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

NavMeshData* DrivingNavMesh::Take() {
    if (!_building.valid()) return _data.get();
    Result r = _building.get();
    _data = std::move(r.mesh);
    if (_data)
        Log::Debug(r.summary + " in the background, the scene read in " + FormatMs(_readMs));
    else
        Log::Warning("autopilot: no navigation mesh for the trip: " + r.error);
    return _data.get();
}

}  // namespace farm::autopilot
