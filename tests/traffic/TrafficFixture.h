#pragma once
// A small world for the traffic: a flat ground, a strip of road ground under it where the spawn
// rays find the cars' layer, the player's vehicle, a pool with a car key, a spawner, and nodes to
// drive along, all made in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "traffic/BotController.h"
#include "traffic/CarAI.h"
#include "traffic/Waypoint.h"
#include "world/MonoPull.h"

namespace farm::test {

inline constexpr int kRoadLayer = 20;
inline constexpr int kPathLayer = 21;
inline constexpr int kOtherLayer = 22;

class TrafficTest : public ::testing::Test {
protected:
    TrafficTest() { Log::SetConsoleEnabled(false); }
    ~TrafficTest() override { Log::SetConsoleEnabled(true); }

    /// A trigger slab of ground on `layer`, deep below, `size` metres square about (x, z).
    SceneObject* Ground(int layer, float x, float z, float size) {
        SceneObject* o = SceneObject::Create("Ground" + std::to_string(layer));
        o->SetLayer(layer);
        o->transform()->SetPosition({x, -60, z});
        auto& box = Add<BoxCollider>(o);
        box.isTrigger = true;
        box.size = {size, 1, size};
        return o;
    }

    /// A car: a kinematic body with the trigger ahead that finds the player, its solid box tagged
    /// "TrafficCar" on a child.
    static SceneObject* MakeCar(const std::string& name, Transform* parent) {
        SceneObject* car = SceneObject::Create(name, parent);
        auto& body = Add<Rigidbody>(car);
        body.isKinematic = true;
        body.useGravity = false;
        auto& trigger = Add<BoxCollider>(car);
        trigger.isTrigger = true;
        trigger.center = {0, 1, 4};
        trigger.size = {2.4f, 2, 4};
        auto& ai = Add<CarAI>(car);
        ai.citySpeed = 8;
        ai.graph = "road";
        SceneObject* solid = SceneObject::Create("Body", car->transform());
        solid->SetTag("TrafficCar");
        auto& box = Add<BoxCollider>(solid);
        box.center = {0, 0.8f, 0};
        box.size = {1.8f, 1.4f, 4};
        car->SetActive(false);
        return car;
    }

    /// The pool with a key "Car" of a template and `prebuilt` copies.
    MonoPull* Pool(int prebuilt) {
        SceneObject* poolObject = SceneObject::Create("Pool");
        SceneObject* group = SceneObject::Create("Car", poolObject->transform());
        MakeCar("CarTemplate", group->transform());
        for (int i = 0; i < prebuilt; ++i) MakeCar("Car" + std::to_string(i), group->transform());
        MonoPull* pool = &Add<MonoPull>(poolObject);
        pool->Init();
        return pool;
    }

    /// A straight road of nodes every `spacing` metres along +z from z0, the last one leading
    /// nowhere unless `loop`.
    std::vector<Waypoint*> Road(int count, float spacing, float z0 = 0, const std::string& graph = "road") {
        std::vector<Waypoint*> nodes;
        for (int i = 0; i < count; ++i) {
            SceneObject* o = SceneObject::Create(graph + "Node" + std::to_string(i));
            o->SetTag("Node");
            o->transform()->SetPosition({0, 0, z0 + spacing * float(i)});
            Waypoint& w = Add<Waypoint>(o);
            w.graph = graph;
            nodes.push_back(&w);
        }
        for (size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i]->possibleNodes.emplace_back(nodes[i + 1]);
        return nodes;
    }

    BotController* Spawner(float minRadius, float maxRadius, int maxObjects) {
        SceneObject* o = SceneObject::Create("BotController");
        BotController& b = Add<BotController>(o);
        b.min_spawn_radius = minRadius;
        b.max_spawn_radius = maxRadius;
        b.max_objects = maxObjects;
        b.destroy_radius_sqr = 100 * 100;
        b.respawn_cd = 1;
        b.layer_mask = (1 << kRoadLayer) | (1 << kPathLayer) | (1 << kOtherLayer);
        b.player = player->transform();
        BotSet set;
        set.objectWithAllowedLayer = roadGround;
        set.keys = {"Car"};
        b.setOfBot.push_back(set);
        return &b;
    }

    Engine engine;
    SceneObject* player = SceneObject::Create("Player");
    SceneObject* roadGround = Ground(kRoadLayer, 0, 0, 400);
};

/// Cars taken from the pool and started one by one, as the spawner starts them.
class CarAITest : public TrafficTest {
protected:
    /// A car taken from the pool onto the road at (0, 0, z), started as the spawner starts one.
    CarAI* CarAt(float z) {
        if (!bots) {
            bots = Spawner(10, 60, 0);  // it spawns none itself: only gives the cars their nodes
            bots->Init();
        }
        SceneObject* o = pool->Pop("Car");
        o->transform()->SetPosition({0, 0, z});
        CarAI* car = o->GetComponent<CarAI>();
        car->Init();
        return car;
    }
    /// A solid box (or a trigger) tagged `tag`, standing at (0, 0, z).
    SceneObject* Block(float z, const std::string& tag, bool trigger) {
        SceneObject* o = SceneObject::Create(tag);
        o->SetTag(tag);
        o->transform()->SetPosition({0, 0, z});
        auto& body = Add<Rigidbody>(o);
        body.isKinematic = true;
        auto& box = Add<BoxCollider>(o);
        box.isTrigger = trigger;
        box.center = {0, 1, 0};
        box.size = {2, 2, 2};
        return o;
    }
    void Seconds(double s) { engine.StepSeconds(s); }

    MonoPull* pool = Pool(3);
    BotController* bots = nullptr;
};

}  // namespace farm::test
