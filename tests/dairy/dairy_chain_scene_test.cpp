// The feed-and-milk chain of the bundled game scene, played through its own triggers: bales and
// the sack dropped into the mixer's tub, the mixer standing in the feeder area, the feeders
// milking the station, and the milk truck at the milking station and the dairy factory.

#include <gtest/gtest.h>

#include "DairyFixture.h"
#include "economy/CarInteraction.h"
#include "platform/physics/Rigidbody.h"

namespace farm::test {
namespace {

class DairyChainTest : public DairyTest {
protected:
    static Transform* Object(const char* path) {
        SceneObject* o = FindObject(path);
        return o ? o->transform() : nullptr;
    }
    /// Puts a body at `at` (kinematic bodies follow their transform on the next physics step).
    void Place(Transform* t, const Vector3& at) {
        t->SetPosition(at);
        if (Rigidbody* body = t->sceneObject()->GetComponent<Rigidbody>()) {
            body->SetVelocity(Vector3(0));
            body->SetAngularVelocity(Vector3(0));
        }
        engine.StepFrames(10);
    }
    static Vector3 ZoneCentre(CarEvents kind) {
        for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
            if (p->carStat == kind) return p->transform()->position();
        ADD_FAILURE() << "no zone of that kind";
        return {};
    }
};

TEST_F(DairyChainTest, FromTwoBalesAndASackToMilkSoldAtTheDairy) {
    StartDairy(GameRegime::Free);
    ASSERT_EQ(feeders.size(), 3u) << "the barn's feeders";
    Transform* tub = Object("/Mixer/LoadingArea");
    ASSERT_NE(tub, nullptr);
    for (const char* load : {"/LooseLoads/LooseBale0", "/LooseLoads/LooseSack", "/LooseLoads/LooseBale1"}) {
        Transform* t = Object(load);
        ASSERT_NE(t, nullptr) << load;
        // The sack rides in like the loader's bucket carries it: held, kinematic.
        if (std::string(load).ends_with("Sack"))
            t->sceneObject()->GetComponent<Rigidbody>()->isKinematic = true;
        Place(t, tub->position() + Vector3(0, 0.3f, 0));
        EXPECT_FALSE(t->sceneObject()->activeSelf()) << load << " went into the mixer";
    }
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 100);
    ASSERT_TRUE(mixer->full);

    Place(mixer->transform(), ZoneCentre(CarEvents::FeederArea) + Vector3(0, 0.45f, 0));
    EXPECT_TRUE(mixer->filling) << "the feeder area starts the feeding";
    engine.StepSeconds(50);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 0);
    EXPECT_TRUE(station->filling) << "full feeders start the milking";
    engine.StepSeconds(50);
    EXPECT_TRUE(station->full);
    for (CowFeeder* f : feeders) EXPECT_FLOAT_EQ(f->FillingLevel(), 0);

    while (gm->currentPlayerCarInfo()->type != CarType::MilkTruck) gm->ChooseNextCar();
    engine.StepFrames(2);
    Place(truck->transform(), ZoneCentre(CarEvents::MilkStaion) + Vector3(0, 1, 0));
    EXPECT_TRUE(truck->full);
    EXPECT_EQ(gm->containerMilkTruckText->text, "100");
    Place(truck->transform(), ZoneCentre(CarEvents::DairyFactory) + Vector3(0, 1, 0));
    EXPECT_FALSE(truck->full);
    EXPECT_EQ(PlayerData::Gold(), 400 + 250);
}

TEST_F(DairyChainTest, TheMixerFeedsUntilItsLastColliderLeavesTheFeederArea) {
    StartDairy(GameRegime::Free);
    for (const char* tag : {"hay", "hay", "feedPackage"}) mixer->Upload(Load(tag));
    ASSERT_TRUE(mixer->full);
    Transform* area = nullptr;
    for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
        if (p->carStat == CarEvents::FeederArea) area = p->transform();
    ASSERT_NE(area, nullptr);
    // Facing across the area (8 m deep): the drawbar's zone reaches 1.4 to 5.4 m ahead of the mixer.
    const Quaternion across = area->rotation();
    auto standAt = [&](float z) {
        mixer->transform()->SetRotation(across);
        Place(mixer->transform(), area->TransformPoint(Vector3(0, 0.45f, z)));
    };
    standAt(0);
    ASSERT_TRUE(mixer->filling);
    standAt(3);  // the zone wholly past the far edge, the body still in the area
    EXPECT_TRUE(mixer->filling) << "the mixer still stands in the feeder area";
    const float level = mixer->FillingLevel();
    engine.StepSeconds(10.5);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), level - 20) << "and goes on feeding";
    standAt(14);
    EXPECT_FALSE(mixer->filling) << "out of the area altogether";
}

}  // namespace
}  // namespace farm::test
