/*
 * Puts cars on lanes of nodes, lets time run and reads their speed, position and current node.
 * CarAt takes a car from the pool and starts it at 8 m/s; a test that changes citySpeed calls Init
 * or UpdateSpeeds for it to take effect. Several tests share a pattern: something makes the car
 * stand, the cause is removed, and after a wait the car is back at 8. The lamp cycle is tested at
 * the end as a plain function of time, without a scene.
 */
#include "CaseNames.h"
#include "TrafficFixture.h"
#include "traffic/TrafficLight.h"

namespace farm::test {
namespace {

TEST_F(CarAITest, ItDrivesFromNodeToNodeAtItsSpeed) {
    Road(10, 10, 0);
    CarAI* car = CarAt(0);
    Seconds(2);
    EXPECT_FLOAT_EQ(car->speed, 8);
    EXPECT_NEAR(car->transform()->position().z, 16, 1.5f);
}

struct Ahead {
    const char* label;
    const char* tag;
    bool trigger;
    bool stops;
};

class ObstacleTest : public CarAITest, public ::testing::WithParamInterface<Ahead> {};

TEST_P(ObstacleTest, ACarStopsOnlyForASolidTrafficCarOrThePlayerAhead) {
    const Ahead& c = GetParam();
    Road(20, 10, 0);
    SceneObject* block = nullptr;
    if (std::string(c.tag) == "TrafficCar" && !c.trigger) {
        // Another agent standing on the road: its body is the solid "TrafficCar" collider.
        CarAI* other = CarAt(40);
        // CarAt has already started it, so a second Init is needed for the new speed of 0 to take
        // hold.
        other->citySpeed = 0;
        other->Init();
        block = other->sceneObject();
    } else {
        block = Block(40, c.tag, c.trigger);
    }
    CarAI* car = CarAt(0);
    // Six seconds at 60 frames each. A car that does not stop covers about 48 m in that time, past
    // the block at 40 m, so it has really met it.
    for (int frame = 0; frame < 6 * 60 && car->speed != 0; ++frame) engine.StepFrames(1);
    EXPECT_EQ(car->speed == 0, c.stops) << c.label;
    if (!c.stops) return;
    const float stoppedAt = car->transform()->position().z;
    EXPECT_GT(stoppedAt, 40 - 2 - CarAI::kForwardRay - 1) << "seen by its ray ahead";
    Seconds(3);
    EXPECT_NEAR(car->transform()->position().z, stoppedAt, 0.01f) << "held while it stays";
    block->SetActive(false);
    // 1.9 s and then 0.2 s more put the two checks on either side of the 2 s wait.
    Seconds(1.9);
    EXPECT_EQ(car->speed, 0) << "not before 2 s";
    Seconds(0.2);
    EXPECT_EQ(car->speed, 8) << "back at its speed 2 s after the way cleared";
}

INSTANTIATE_TEST_SUITE_P(CarAI, ObstacleTest,
                         ::testing::Values(Ahead{"SolidTrafficCar", "TrafficCar", false, true},
                                           Ahead{"TriggerTrafficCar", "TrafficCar", true, false},
                                           Ahead{"PlayersVehicle", "Player", false, true},
                                           Ahead{"Trailer", "Trailer", false, true},
                                           Ahead{"TowedCar", "CarToEvacuate", false, true},
                                           Ahead{"SomethingElse", "Untagged", false, false}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(CarAITest, ThePlayerInItsTriggerHoldsItUntilHeLeaves) {
    Road(20, 10, 0);
    CarAI* car = CarAt(0);
    Seconds(1.2);
    // Beside the lane, where the rays do not look but the trigger ahead reaches.
    SceneObject* vehicle = Block(car->transform()->position().z + 3, "Player", false);
    // The 2 m box then spans x from 0.8 to 2.8 and the car's trigger reaches 1.2, an overlap of
    // 0.4 m. Lengthwise the box starts where the car's body ends, 2 m ahead of its middle.
    vehicle->transform()->SetPosition(vehicle->transform()->position() + Vector3(1.8f, 0, 0));
    Seconds(5);
    EXPECT_TRUE(car->playerClose());
    EXPECT_EQ(car->speed, 0);
    vehicle->transform()->SetPosition({50, 0, 0});
    Seconds(2.5);
    EXPECT_FALSE(car->playerClose());
    EXPECT_EQ(car->speed, 8);
}

TEST_F(CarAITest, TouchedFromTheSideByThePlayerItStandsAMomentRatherThanShoveHim) {
    Road(20, 10, 0);
    CarAI* car = CarAt(0);
    Seconds(1.2);  // its own collider is back on
    // On its left, where neither ray looks.
    SceneObject* vehicle = Block(car->transform()->position().z + 1, "Player", false);
    // Now x runs from -2.8 to -0.8 and the car's body reaches -0.9, so the two overlap by 0.1 m
    // beside its front half, while the trigger ahead begins where the box ends.
    vehicle->transform()->SetPosition(vehicle->transform()->position() + Vector3(-1.8f, 0, 0));
    auto* body = vehicle->GetComponent<Rigidbody>();
    // The car's body is kinematic, so the vehicle's must be dynamic for the two to make contact.
    // Without gravity it stays at the car's height, as the ground is just a trigger far below.
    body->isKinematic = false;
    body->useGravity = false;
    Seconds(0.3);
    EXPECT_EQ(car->speed, 0);
    vehicle->transform()->SetPosition({50, 0, 0});
    Seconds(4.5);
    EXPECT_EQ(car->speed, 8) << "on again once it stood and the way is clear";
}

TEST_F(CarAITest, AtADeadEndWithoutBackTrackingItGivesUp) {
    std::vector<Waypoint*> road = Road(2, 10, 0);
    road[1]->possibleNodes.emplace_back(road[0]);  // the only way on is back
    for (const bool dontBackTrack : {true, false}) {
        CarAI* car = CarAt(0);
        car->dontBackTrack = dontBackTrack;
        // 8 m/s for 1.3 s is 10.4 m, just beyond the second node at 10 m, where the next node has
        // to be chosen.
        Seconds(1.3);  // past the second node, not yet back at the first
        EXPECT_EQ(car->sceneObject()->activeSelf(), !dontBackTrack) << "dontBackTrack " << dontBackTrack;
        if (!dontBackTrack) {
            EXPECT_EQ(car->curNode.Get(), road[0]) << "it turns back";
        }
        pool->Return(car->sceneObject(), "Car");
    }
}

TEST_F(CarAITest, NodesCloserThanItsArrivalAreTakenOneAFrame) {
    std::vector<Waypoint*> road = Road(4, 1, 0);  // 1 m apart
    road.back()->possibleNodes.emplace_back(road[0]);
    CarAI* car = CarAt(0);
    car->speed = 0;
    std::vector<Waypoint*> seen;
    for (int frame = 0; frame < 3; ++frame) {
        engine.StepFrames(1);
        seen.push_back(car->curNode.Get());
    }
    EXPECT_EQ(seen, (std::vector<Waypoint*>{road[1], road[2], road[3]}));
}

TEST_F(CarAITest, ItStartsOnTheNearestNodeOfItsOwnNetwork) {
    std::vector<Waypoint*> road = Road(3, 10, 20);
    std::vector<Waypoint*> path = Road(3, 1, 0, "footpath");
    CarAI* car = CarAt(0);
    EXPECT_EQ(car->FindStartNode(), road[0]) << "not the footpath it stands on";
    car->graph = "footpath";
    car->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(car->FindStartNode(), path[0]);
}

TEST_F(CarAITest, AtARedLightItWaitsForGreenThenGoes) {
    std::vector<Waypoint*> road = Road(10, 10, 0);
    road[2]->trafficNode = true;
    road[2]->redLight = true;
    CarAI* car = CarAt(0);
    // Long enough for 160 m at 8 m/s, beyond the whole 90 m road, so standing 3 m short of the
    // node at z = 20 is the light's doing.
    Seconds(20);
    EXPECT_EQ(car->speed, 0);
    EXPECT_NEAR(car->transform()->position().z, 17, 0.5f) << "at the stop line";
    road[2]->redLight = false;
    Seconds(2.1);
    EXPECT_EQ(car->speed, 8);
}

TEST_F(CarAITest, ARingOfCarsEachWaitingForTheNextIsBrokenByTheLowestNumber) {
    // A waits for B across its lane, B for C, C for A: as in a crossing full of turning cars.
    auto lane = [](Vector3 from, Vector3 to) {
        Waypoint* nodes[2];
        for (int i = 0; i < 2; ++i) {
            SceneObject* o = SceneObject::Create("Node");
            o->SetTag("Node");
            o->transform()->SetPosition(i == 0 ? from : to);
            nodes[i] = &Add<Waypoint>(o);
            nodes[i]->graph = "road";
        }
        nodes[0]->possibleNodes.emplace_back(nodes[1]);
    };
    lane({0, 0, 0}, {0, 0, 30});
    lane({0, 0, 7}, {30, 0, 7});
    // This lane runs through (0, 0, 0) a quarter of the way along: x = 5.5 - 22/4 and z = 7 -
    // 28/4. That is where A stands, which closes the ring.
    lane({5.5f, 0, 7}, {-16.5f, 0, -21});
    std::vector<CarAI*> ring = {CarAt(0), CarAt(0), CarAt(0)};
    const Vector3 places[] = {{0, 0, 0}, {0, 0, 7}, {5.5f, 0, 7}};
    for (int i = 0; i < 3; ++i) {
        ring[size_t(i)]->transform()->SetPosition(places[i]);
        ring[size_t(i)]->SetSerial(3 - i);  // C has the lowest number
        // Speed 0 and a second Init make the car start again, standing, from the place it was just
        // moved to.
        ring[size_t(i)]->citySpeed = 0;
        ring[size_t(i)]->Init();
    }
    Seconds(1.2);  // standing till their colliders, off as they are placed, are back on
    for (CarAI* car : ring) {
        car->citySpeed = 8;
        car->UpdateSpeeds(true);
    }
    Seconds(8);
    EXPECT_GT(glm::distance(ring[2]->transform()->position(), places[2]), 5) << "the lowest number went on";
    EXPECT_GT(glm::distance(ring[0]->transform()->position(), places[0]), 5) << "and the one waiting for it";
}

TEST(TrafficLightTest, TheLampsGoRoundGreenAmberRedAndTheOtherWayHalfACycleOn) {
    using Lamp = TrafficLight::Lamp;
    struct Moment {
        float t;
        Lamp lamp;
    };
    // Green 12, amber 3, clearance 2: a cycle of 34 s.
    const Moment moments[] = {{0, Lamp::Green},     {11.9f, Lamp::Green}, {12, Lamp::Amber},
                              {14.9f, Lamp::Amber}, {15, Lamp::Red},      {33.9f, Lamp::Red},
                              {34, Lamp::Green},    {-1, Lamp::Red},      {17 + 5, Lamp::Red}};
    // The cycle is 2 * (12 + 3 + 2) = 34 s. A time of -1 wraps to 33, still red, and 22 is 5 s
    // into the other road's green.
    for (const Moment& m : moments) EXPECT_EQ(TrafficLight::LampAt(m.t, 12, 3, 2), m.lamp) << "at " << m.t;
    // The crossing road, half a cycle on, is green only while this one is red.
    for (float t = 0; t < 34; t += 0.5f) {
        // The other road is green for t from 17 to 29 and this one is red from 15 to 34, so both
        // are red for the 2 s of clearance before that green starts.
        if (TrafficLight::LampAt(t + 17, 12, 3, 2) == Lamp::Green) {
            EXPECT_EQ(TrafficLight::LampAt(t, 12, 3, 2), Lamp::Red) << "at " << t;
        }
    }
}

}  // namespace
}  // namespace farm::test
