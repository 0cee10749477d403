// One physics step (simulation, sync and trigger reporting) over a field of static trigger cells
// with a few moving bodies: the step should cost what moves, not what exists.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace farm {
namespace {

struct CellCounter : Component {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

struct Field {
    Engine engine;
    std::vector<Rigidbody*> movers;

    Field(int cells, int bodies, bool kinematic) {
        Log::SetConsoleEnabled(false);
        engine.clock().fixedDeltaTime = 0.02;
        const int side = static_cast<int>(std::ceil(std::sqrt(double(cells))));
        SceneObject* ground = SceneObject::Create("Ground");
        ground->AddComponent<BoxCollider>()->size = {float(side) * 2 + 20, 1, float(side) * 2 + 20};
        ground->transform()->SetPosition({float(side), -0.5f, float(side)});
        // 1 m cells on a 2 m grid, as the fields lay them out.
        for (int i = 0; i < cells; ++i) {
            SceneObject* cell = SceneObject::Create("cell");
            cell->transform()->SetPosition({float(i % side) * 2.0f, 0.5f, float(i / side) * 2.0f});
            cell->AddComponent<BoxCollider>()->isTrigger = true;
            cell->AddComponent<CellCounter>();
        }
        for (int i = 0; i < bodies; ++i) {
            SceneObject* o = SceneObject::Create("mover");
            o->transform()->SetPosition({1.0f + float(i) * 3.0f, 0.6f, 1.0f});
            o->AddComponent<BoxCollider>()->size = {1.5f, 1, 1.5f};
            auto* rb = o->AddComponent<Rigidbody>();
            rb->isKinematic = kinematic;
            rb->mass = 500;
            movers.push_back(rb);
        }
        // Past the first second, in which new colliders are watched closely: the steady state.
        for (int i = 0; i < 60; ++i) engine.Step(0.02);
    }

    int frame = 0;

    /// The movers sweep 20 m of field to and fro, 5 m/s, crossing a cell every few steps.
    void Frame() {
        const float speed = (frame++ / 200) % 2 == 0 ? 5.0f : -5.0f;
        for (Rigidbody* rb : movers) {
            if (rb->isKinematic)
                rb->MovePosition(rb->position() + Vector3(0, 0, speed * 0.02f));
            else
                rb->SetVelocity({0, rb->velocity().y, speed});
        }
        engine.Step(0.02);
    }
};

int Enters(Field& field) {
    int total = 0;
    for (const auto& root : field.engine.activeScene().roots())
        if (auto* c = root->GetComponent<CellCounter>()) total += c->enters;
    return total;
}

void BM_PhysicsStepKinematicMovers(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 20, true);
    for (auto _ : state) field.Frame();
    const PhysicsStats s = field.engine.Service<PhysicsWorld>().stats();
    state.counters["staticTriggers"] = s.staticTriggers;
    state.counters["triggerPairs"] = s.triggerPairs;
    state.counters["enters"] = Enters(field);
}
BENCHMARK(BM_PhysicsStepKinematicMovers)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PhysicsStepDynamicBodies(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 20, false);
    for (auto _ : state) field.Frame();
    const PhysicsStats s = field.engine.Service<PhysicsWorld>().stats();
    state.counters["triggerPairs"] = s.triggerPairs;
    state.counters["touching"] = s.touchingPairs;
    state.counters["enters"] = Enters(field);
}
BENCHMARK(BM_PhysicsStepDynamicBodies)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farm
