// The free ride's whole farm chain in the bundled game scene: the harvester cuts a strip of ripe
// wheat through its input axes, its tube empties the tank into the grain container, the granary
// buys the load, the tractor tows the baler over the cut-grass piles, the baler's own bales and a
// sack go into the mixer, the mixer feeds the cows, the milk truck takes the milk and sells it.
// Where driving is not the point (a trailer carried to a zone) the test sets the place directly.
#include <cmath>
#include <functional>
#include <glm/gtx/string_cast.hpp>
#include <string>
#include <vector>

#include "dairy/CowFeeder.h"
#include "dairy/KUHN.h"
#include "dairy/MilkStation.h"
#include "dairy/MilkTruck.h"
#include "economy/CarInteraction.h"
#include "fields/CargoContainer.h"
#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "fields/HarvesterController.h"
#include "fields/TraktorInstrument.h"
#include "game/GameSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "state/PlayerCar.h"

namespace farm::test {
namespace {

class FreeRideChainTest : public GameSceneTest {
protected:
    static void Still(Transform* t) {
        if (Rigidbody* body = t->sceneObject()->GetComponent<Rigidbody>()) {
            body->SetVelocity(Vector3(0));
            body->SetAngularVelocity(Vector3(0));
        }
    }
    /// Puts an object at a place, turned as given, at rest.
    void Place(Transform* t, const Vector3& at, const Quaternion& turn) {
        t->SetPositionAndRotation(at, turn);
        Still(t);
        Frames(10);
    }
    static Vector3 ZoneCentre(CarEvents kind) {
        for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
            if (p->carStat == kind) return p->transform()->position();
        ADD_FAILURE() << "no zone of that kind";
        return {};
    }
    /// Steers the driven vehicle along the field's x axis to `endX`, at `throttle`.
    bool DriveAlong(Transform* field, float endX, float throttle) {
        const Vector3 end = field->TransformPoint(Vector3(endX + 10, 0, 0));
        for (int frames = 0; frames < 60 * 40; ++frames) {
            Transform* car = gm->playerTransform();
            if (field->InverseTransformPoint(car->position()).x >= endX) {
                Input::SetVirtualAxis("Vertical", 0);
                return true;
            }
            const Vector3 local = car->InverseTransformPoint(end);
            Input::SetVirtualAxis("Horizontal", std::clamp(std::atan2(local.x, local.z) / 0.4f, -1.0f, 1.0f));
            Input::SetVirtualAxis("Vertical", throttle);
            engine.Step(1.0 / 60);
        }
        ADD_FAILURE() << "stuck at " << glm::to_string(gm->playerTransform()->position()) << ", field x "
                      << field->InverseTransformPoint(gm->playerTransform()->position()).x;
        return false;
    }
    /// The children of the field with that name: its piles ("cell_for_harvesting ") or bales ("tuk ").
    static std::vector<SceneObject*> Dropped(Transform* field, const std::string& name) {
        std::vector<SceneObject*> found;
        for (int k = 0; k < field->childCount(); ++k)
            if (SceneObject* o = field->GetChild(k)->sceneObject(); o->name() == name) found.push_back(o);
        return found;
    }
    /// Where an object stands on the field's line at local x, facing along the field, lifted.
    static Vector3 OnTheLine(Transform* field, float x, float lift) {
        Vector3 p = field->TransformPoint(Vector3(x, 0, 0));
        p.y = Field::GroundHeight(p) + lift;
        return p;
    }
};

TEST_F(FreeRideChainTest, CutBaleFeedMilkAndSellEarnsTheGrainAndTheMilk) {
    StartGame(GameRegime::Free);
    const int startGold = PlayerData::Gold();
    FieldsController* fields = gm->fieldsController.Get();
    Field* field = nullptr;
    for (const Ref<Field>& f : fields->farmFields)
        if (f && f->name() == "WheatField") field = f.Get();
    ASSERT_NE(field, nullptr);
    Transform* f = field->transform();
    const Quaternion along = glm::quatLookAt(-f->right(), math::kUp);

    // Cut: a strip the length of the ripe field fills the harvester's tank.
    fields->SetAllCellsTo(FieldState::ReadyToCutting, Agriculture::Wheat);
    gm->ChooseCar(CarType::Harvester);
    Place(gm->playerTransform(), OnTheLine(f, -50, 1.3f), along);
    HarvesterController* reel = FindObjectOfType<HarvesterController>();
    reel->setReelToWorkStateButton->onClick.Invoke();
    ASSERT_TRUE(DriveAlong(f, 40, 0.8f)) << "the harvester crossed the field";
    reel->setReelToWorkStateButton->onClick.Invoke();
    PlayerCar* tank = gm->currentPlayerCarInfo();
    ASSERT_EQ(tank->Capacity(), tank->MaxCapacity());
    ASSERT_GE(Dropped(f, "cell_for_harvesting ").size(), 10u) << "a pile at every tenth cut cell";

    // The tube empties the tank into the container standing under it; the granary buys it.
    auto* container = FindObject("PricepContainer")->GetComponent<CargoContainer>();
    Transform* tube = FindObject("PlayerHarvester/UnloadingTube")->transform();
    Still(gm->playerTransform());  // the harvester has stopped at the field's end
    Frames(30);
    Place(container->transform(), tube->position() - Vector3(0, 0.8f, 0), gm->playerTransform()->rotation());
    Frames(60 * 40);
    EXPECT_EQ(tank->Capacity(), 0);
    EXPECT_EQ(container->ContainerCapacity(), container->MaxCapacity()) << "one tank, one full container";
    SceneObject* yard = FindObject("GranarySalePoint");
    Place(container->transform(), yard->transform()->position() + Vector3(0, 0.45f, 0),
          container->transform()->rotation());
    ASSERT_TRUE(gm->sellButton->sceneObject()->activeSelf()) << "the granary offers to buy the grain";
    gm->sellButton->onClick.Invoke();
    const int grainGold = PlayerData::Gold() - startGold;
    EXPECT_EQ(grainGold, 500);

    // Bale: the baler, set down where the strip begins, coupled to the tractor and towed over the
    // piles. The harvester, left at the strip's end, is parked off it first: it is solid.
    Place(FindObject("PlayerHarvester")->transform(),
          f->TransformPoint(Vector3(40, 0, 14)) + Vector3(0, 1.3f, 0), along);
    SceneObject* baler = FindObject("Baler");
    Place(baler->transform(), OnTheLine(f, -45, 0.45f), along);
    gm->ChooseCar(CarType::Traktor);
    Frames(2);
    Transform* tractor = gm->playerTransform();
    const Vector3 hitch = tractor->Find("HeadTracktor")->localPosition();
    Place(tractor, baler->transform()->Find("Zone")->position() - along * hitch, along);
    Button* couple = fields->plugUnplugInstrument.Get();
    ASSERT_TRUE(couple->sceneObject()->activeSelf());
    couple->onClick.Invoke();
    ASSERT_EQ(fields->HitchedInstrument(), baler->GetComponent<TraktorInstrument>());
    Frames(40);
    ASSERT_TRUE(DriveAlong(f, 41, 0.5f)) << "the tractor towed the baler along the strip";
    const std::vector<SceneObject*> bales = Dropped(f, "tuk ");
    ASSERT_GE(bales.size(), 2u) << "a bale for every fifth pile";

    // The baler's bales and the sack go into the mixer's tub (the loader's carrying is not the point).
    auto* mixer = FindObjectOfType<KUHN>();
    Transform* tub = FindObject("Mixer/LoadingArea")->transform();
    for (SceneObject* load : {bales[0], FindObject("LooseLoads/LooseSack"), bales[1]}) {
        if (Rigidbody* body = load->GetComponent<Rigidbody>()) body->isKinematic = true;  // held
        Place(load->transform(), tub->position() + Vector3(0, 0.3f, 0), Quaternion(1, 0, 0, 0));
        EXPECT_FALSE(load->activeSelf()) << load->name() << " went into the mixer";
    }
    ASSERT_TRUE(mixer->full);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 100);
    for (const Ref<SceneObject>& kept : PlayerData::instance->hay)
        EXPECT_NE(kept.Get(), bales[0]) << "a loaded bale is no longer saved on the farm";

    // Feed, milk, sell.
    Place(mixer->transform(), ZoneCentre(CarEvents::FeederArea) + Vector3(0, 0.45f, 0),
          mixer->transform()->rotation());
    Frames(60 * 100);
    auto* station = FindObjectOfType<MilkStation>();
    ASSERT_TRUE(station->full) << "the cows ate and were milked";
    gm->ChooseCar(CarType::MilkTruck);
    Frames(2);
    auto* truck = FindObjectOfType<MilkTruck>();
    Place(truck->transform(), ZoneCentre(CarEvents::MilkStaion) + Vector3(0, 1, 0),
          truck->transform()->rotation());
    ASSERT_TRUE(truck->full);
    Place(truck->transform(), ZoneCentre(CarEvents::DairyFactory) + Vector3(0, 1, 0),
          truck->transform()->rotation());
    EXPECT_FALSE(truck->full);
    EXPECT_EQ(PlayerData::Gold() - startGold, grainGold + 250) << "the grain and the milk";
}

}  // namespace
}  // namespace farm::test
