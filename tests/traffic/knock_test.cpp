#include "CaseNames.h"
#include "TrafficFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "state/PlayerData.h"
#include "towing/CarEvacuation.h"
#include "towing/DamageController.h"
#include "traffic/TrafficKnock.h"

namespace farm::test {
namespace {

struct Crash {
    const char* label;
    const char* tag;    // of what runs into the standing car from behind
    float speed;        // m/s
    int knocks;         // thuds heard
    float before;       // the player's vehicle's durability, of 100
    float durability;   // and afterwards
    int towKnocksLeft;  // of the towed car's allowance of 3
};

class KnockTest : public CarAITest, public ::testing::WithParamInterface<Crash> {
protected:
    KnockTest() {
        PlayerData::MaxDurability = 100;
        PlayerData::SetDurability(GetParam().before);
    }
    /// The knock's cost on the spawner, with a thud to hear.
    TrafficKnock* Knocks() {
        SceneObject* o = bots->sceneObject();
        auto& thud = Add<AudioSource>(o);
        thud.playOnAwake = false;
        thud.clip = AudioClip::Create("knock", 8000 * 4, 1, 8000);
        auto& knock = Add<TrafficKnock>(o);
        knock.sound = &thud;
        return &knock;
    }
    /// A tow level that counts the towed car's knocks, and the car: `rig` gets its CarEvacuation.
    DamageController* TowLevel(SceneObject* rig) {
        Add<CarEvacuation>(rig);
        auto& damage = Add<DamageController>(SceneObject::Create("Damage"));
        damage.levels = {PlayerData::missionLevel};
        return &damage;
    }
    /// A body of the player's rig moving on its own physics at `speed` along +z, its front 0.3 m
    /// behind the car's back; a second collider (its bumper) hits with the first.
    SceneObject* Rig(const std::string& tag, const CarAI& car, float speed) {
        SceneObject* o = Block(car.transform()->position().z - 3.3f, tag, false);
        auto& bumper = Add<BoxCollider>(SceneObject::Create("Bumper", o->transform()));
        bumper.center = {0, 0.4f, 0.1f};
        bumper.size = {1.6f, 0.3f, 1.8f};
        auto* body = o->GetComponent<Rigidbody>();
        body->isKinematic = false;
        body->useGravity = false;
        body->mass = 1500;
        body->SetVelocity({0, 0, speed});
        return o;
    }
};

TEST_P(KnockTest, ARunIntoACarIsOneKnockThatWearsTheVehicleOrCountsForTheTowedCar) {
    const Crash& c = GetParam();
    Road(20, 10, 0);
    CarAI* car = CarAt(0);
    car->citySpeed = 0;  // it stands in the lane
    car->Init();
    TrafficKnock* knock = Knocks();
    Seconds(1.2);  // its own collider is back on
    const bool towed = std::string(c.tag) == "CarToEvacuate";
    SceneObject* rig = Rig(c.tag, *car, c.speed);
    DamageController* damage = towed ? TowLevel(rig) : nullptr;
    Seconds(1.5);  // it hits, bounces, perhaps touches again
    EXPECT_EQ(knock->knocks(), c.knocks) << c.label << ": once a crash, not once a frame";
    EXPECT_NEAR(PlayerData::Durability(), c.durability, 1e-3f) << c.label;
    if (damage) {
        EXPECT_EQ(damage->durability, c.towKnocksLeft) << c.label;
    }
    if (c.knocks) {
        EXPECT_TRUE(knock->sound->isPlaying()) << c.label;
    }
    // A second crash a while later is a knock of its own.
    Seconds(2);
    rig->transform()->SetPosition({0, 0, car->transform()->position().z - 3.3f});
    rig->GetComponent<Rigidbody>()->SetVelocity({0, 0, c.speed});
    Seconds(1.5);
    EXPECT_EQ(knock->knocks(), 2 * c.knocks) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Traffic, KnockTest,
                         ::testing::Values(Crash{"Vehicle", "Player", 8, 1, 100, 97, 3},
                                           Crash{"Trailer", "Trailer", 8, 1, 100, 97, 3},
                                           Crash{"VehicleCreepingUp", "Player", 0.5f, 0, 100, 100, 3},
                                           // A knock alone does not break it: no lower than 10.
                                           Crash{"VehicleNearlyBroken", "Player", 8, 1, 11, 10, 3},
                                           Crash{"TowedCar", "CarToEvacuate", 8, 1, 100, 100, 2}),
                         [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace farm::test
