// The fields in the bundled game scene, played through the vehicles' input axes: coupling the
// baler to the tractor on its joint, the harvester cutting every ripe cell under its header at
// top speed, and a whole field harvested once.
#include <cmath>
#include <functional>

#include "CaseNames.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "fields/HarvesterController.h"
#include "fields/TraktorInstrument.h"
#include "game/GameSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/Session.h"
#include "state/PlayerCar.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

// The controller pointer is looked up once per test and belongs to the loaded scene, so a test
// that loads the scene again has to fetch both gm and fields anew before using the helpers.
class FieldPlayTest : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame(GameRegime::Free);
        fields = gm->fieldsController.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use fields
        // without checking it.
        ASSERT_NE(fields, nullptr);
    }
    // Empty references in the list are skipped, and a name that matches nothing gives null, which
    // callers have to check before going on.
    Field* FieldNamed(const std::string& name) const {
        for (const Ref<Field>& f : fields->farmFields)
            if (f && f->name() == name) return f.Get();
        return nullptr;
    }
    /// Steers the driven vehicle towards a world point through the input axes.
    void SteerTowards(const Vector3& target, float throttle = 1) {
        Transform* car = gm->playerTransform();
        const Vector3 local = car->InverseTransformPoint(target);
        // The target is in the vehicle's own frame, where z points ahead, so the angle is 0
        // straight ahead and positive towards local x. Full lock is reached at 0.4 rad: a target
        // at local (1, 0, 10) is about 0.1 rad off and gives an axis of about 0.25.
        const float angle = std::atan2(local.x, local.z);
        Input::SetVirtualAxis("Horizontal", std::clamp(angle / 0.4f, -1.0f, 1.0f));
        Input::SetVirtualAxis("Vertical", throttle);
    }
    /// Puts the harvester at a place, facing a direction, at rest, and drives it.
    void DriveHarvesterFrom(const Vector3& at, const Vector3& facing) {
        gm->ChooseCar(CarType::Harvester);
        Transform* car = gm->playerTransform();
        Vector3 p = at;
        // The caller's height is replaced by the ground's, so places can be given with any y.
        p.y = Field::GroundHeight(p) + 1.3f;
        // quatLookAt turns the negative z axis towards its argument. Negating the direction makes
        // positive z face the way asked, which is the forward that SteerTowards assumes. The
        // direction must not be zero, since it is normalized.
        car->SetPositionAndRotation(p, glm::quatLookAt(-glm::normalize(facing), math::kUp));
        if (Rigidbody* body = car->sceneObject()->GetComponent<Rigidbody>()) {
            // Later passes of the same test reuse this vehicle, and without the reset it would
            // carry the speed and spin of the previous pass into the new one.
            body->SetVelocity(Vector3(0));
            body->SetAngularVelocity(Vector3(0));
        }
        Frames(2);
        // The header cuts only with the reel in working position.
        HarvesterController* reel = FindObjectOfType<HarvesterController>();
        ASSERT_NE(reel, nullptr);
        // The button is pressed only while the trigger is off, so a later pass that finds the reel
        // already working leaves it alone.
        if (!reel->triggerReel->enabled()) reel->setReelToWorkStateButton->onClick.Invoke();
    }
    // The centre is one unit along x and z from the cell's own origin. Both indices must lie
    // inside the field, as the cell is used without a check.
    Vector3 CellCentre(const Field& field, int i, int j) const {
        return field.CellAt(i, j)->transform()->TransformPoint(Vector3(1, 0, 1));
    }

    FieldsController* fields = nullptr;
};

// Couples the baler through the button, tows it straight and then through a turn while sampling
// the joint in each frame, then presses the same button to uncouple and drives off to show that
// nothing still pulls.
TEST_F(FieldPlayTest, TheTractorPullsTheBalerOnItsJointThroughATurnAndLeavesItWhenUncoupled) {
    SceneObject* baler = FindObject("Baler");
    ASSERT_NE(baler, nullptr);
    // The tractor backed up to the drawbar, facing the way the baler does.
    Transform* tractor = gm->playerTransform();
    tractor->SetPositionAndRotation(baler->transform()->TransformPoint(Vector3(0, 0.5f, 6.2f)),
                                    baler->transform()->rotation());
    Frames(5);
    // Both events go into one list, so the final comparison checks their order and that neither
    // was told twice, besides the instrument type.
    std::vector<std::pair<bool, TraktorInstrumentType>> told;  // coupled?, which
    Connection coupled = Session::Current()->InstrumentCoupled.Add(
        [&](TraktorInstrumentType t) { told.emplace_back(true, t); });
    Connection uncoupled = Session::Current()->InstrumentUncoupled.Add(
        [&](TraktorInstrumentType t) { told.emplace_back(false, t); });
    Button* couple = fields->plugUnplugInstrument.Get();
    ASSERT_TRUE(couple->sceneObject()->activeSelf()) << "the tractor stands at the baler's drawbar";
    couple->onClick.Invoke();
    ASSERT_EQ(fields->currentInstrument.Get(), baler->GetComponent<TraktorInstrument>());
    EXPECT_EQ(fields->type, TraktorInstrumentType::TukMaker);
    auto* joint = baler->GetComponent<ConfigurableJoint>();
    auto* body = baler->GetComponent<Rigidbody>();
    // The joint gets 40 frames to pull the baler in. Sampling starts after that, so the settling
    // movement counts neither towards the gap nor towards the speed.
    Frames(40);
    EXPECT_TRUE(joint->connected());
    EXPECT_FALSE(body->isKinematic);
    const Vector3 start = baler->transform()->position();
    float worstGap = 0, fastest = 0;
    // Compares the two ends of the hitch in world space: the anchor carried by the tractor and the
    // one carried by the baler. Keeping the maximum means that a single bad frame is enough to
    // fail.
    auto watch = [&] {
        const Vector3 hitch = tractor->TransformPoint(joint->connectedAnchor);
        worstGap = std::max(worstGap, glm::distance(hitch, joint->worldAnchor()));
        fastest = std::max(fastest, glm::length(body->velocity()));
    };
    Frames(240, [&] {
        Input::SetVirtualAxis("Vertical", 1);
        watch();
    });
    Frames(300, [&] {
        Input::SetVirtualAxis("Horizontal", 1);
        watch();
    });
    Input::SetVirtualAxis("Horizontal", 0);
    EXPECT_GT(glm::distance(baler->transform()->position(), start), 15.0f) << "the baler was pulled along";
    EXPECT_LT(worstGap, 0.35f) << "the drawbar stays on the hitch";
    EXPECT_LT(fastest, 20.0f) << "no jolt throws the baler";
    // Both directions are unit vectors, so 0.3 lets the baler trail the tractor by up to about 72
    // degrees.
    EXPECT_GT(glm::dot(baler->transform()->forward(), tractor->forward()), 0.3f) << "it follows the turn";
    // std::max keeps its first argument when the second is NaN, so a position that had blown up
    // would not show in worstGap or fastest.
    EXPECT_TRUE(std::isfinite(baler->transform()->position().x));

    couple->onClick.Invoke();
    EXPECT_EQ(fields->currentInstrument.Get(), nullptr);
    EXPECT_TRUE(body->isKinematic);
    const std::vector<std::pair<bool, TraktorInstrumentType>> both{{true, TraktorInstrumentType::TukMaker},
                                                                   {false, TraktorInstrumentType::TukMaker}};
    EXPECT_EQ(told, both) << "the session tells the coupling and the uncoupling";
    const Vector3 left = baler->transform()->position();
    // The tractor drives away at full throttle, so a joint that still held would drag the baler
    // past the 5 cm allowed.
    Frames(120, [&] { Input::SetVirtualAxis("Vertical", 1); });
    EXPECT_LT(glm::distance(baler->transform()->position(), left), 0.05f);
    EXPECT_EQ(fields->type, TraktorInstrumentType::TukMaker) << "the type outlives the coupling";
}

// Separates being hitched from being in use: the coupling stays while the harvester is driven,
// although the working type changes to the harvester's, and the baler becomes the current
// instrument again with the tractor.
TEST_F(FieldPlayTest, ACouplingOutlastsAChangeOfVehicleAndIsOfferedOnlyAtTheDrawbar) {
    SceneObject* baler = FindObject("Baler");
    auto* balerTool = baler->GetComponent<TraktorInstrument>();
    Transform* tractor = gm->playerTransform();
    Button* couple = fields->plugUnplugInstrument.Get();
    // The place is in the baler's frame, with z running out past its drawbar: 6.2 is within reach
    // and 16 is not. Speed is cleared so that the tractor stays put, and a few frames pass before
    // the button is looked at.
    auto standAt = [&](const Vector3& local) {
        tractor->SetPositionAndRotation(baler->transform()->TransformPoint(local),
                                        baler->transform()->rotation());
        tractor->sceneObject()->GetComponent<Rigidbody>()->SetVelocity(Vector3(0));
        Frames(5);
    };
    // Facing the baler's way but well clear of its drawbar: nothing to couple, and a press (the
    // key works whether the button shows or not) moves nothing.
    standAt(Vector3(0, 0.5f, 16));
    EXPECT_FALSE(couple->sceneObject()->activeSelf()) << "no coupling from afar";
    const Vector3 parked = baler->transform()->position();
    fields->UnplugOrPlugInstrument();
    EXPECT_EQ(fields->HitchedInstrument(), nullptr);
    EXPECT_LT(glm::distance(baler->transform()->position(), parked), 0.01f);

    standAt(Vector3(0, 0.5f, 6.2f));
    ASSERT_TRUE(couple->sceneObject()->activeSelf());
    couple->onClick.Invoke();
    ASSERT_EQ(fields->HitchedInstrument(), balerTool);
    Frames(40);

    gm->ChooseCar(CarType::Harvester);
    Frames(5);
    EXPECT_EQ(fields->type, TraktorInstrumentType::Harvester);
    EXPECT_FALSE(couple->sceneObject()->activeSelf()) << "the harvester has no hitch";
    fields->UnplugOrPlugInstrument();
    EXPECT_EQ(fields->HitchedInstrument(), balerTool) << "its header is no towed instrument";

    gm->ChooseCar(CarType::Traktor);
    Frames(5);
    EXPECT_EQ(fields->currentInstrument.Get(), balerTool) << "back in the tractor the baler is in use";
    EXPECT_EQ(fields->type, TraktorInstrumentType::TukMaker) << "so it gathers and never cuts";
    EXPECT_TRUE(couple->sceneObject()->activeSelf());
    EXPECT_TRUE(baler->GetComponent<ConfigurableJoint>()->connected());
    // Had the controller lost track of the coupling during the change of vehicle, this press would
    // couple again instead of releasing.
    couple->onClick.Invoke();
    EXPECT_EQ(fields->HitchedInstrument(), nullptr) << "the first press uncouples";
    EXPECT_FALSE(baler->GetComponent<ConfigurableJoint>()->connectedBody);
    EXPECT_TRUE(baler->GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(FieldPlayTest, AFieldsMarkerShowsItsBaleBoardFromAFullPassUntilItsWheatIsRipeAgain) {
    Field* field = FieldNamed("WheatField");
    ASSERT_NE(field, nullptr);
    SceneObject* ripe = field->ripeMarker.Get();
    SceneObject* cut = field->harvestedMarker.Get();
    ASSERT_TRUE(ripe && cut) << "the game's field has both boards";
    EXPECT_TRUE(ripe->activeSelf());
    EXPECT_FALSE(cut->activeSelf());
    // Setting the cut count equal to the grown count is enough to swap the boards, without driving
    // a pass.
    field->SetCutCells(field->GrownCells());  // the last cut of a full pass
    EXPECT_FALSE(ripe->activeSelf());
    EXPECT_TRUE(cut->activeSelf()) << "the field asks for the baler now";
    FieldCell* regrown = field->CellAt(0, 0);
    regrown->ChangeStateTo(FieldState::PlantGrow);
    // One cell at full growth is enough: the next growth step finds it ripe and swaps the boards
    // back, although the rest of the field is untouched.
    regrown->SetGrowth(1);
    field->GrowOnce();
    EXPECT_TRUE(ripe->activeSelf()) << "wheat to cut again";
    EXPECT_FALSE(cut->activeSelf());
}

struct SweepCase {
    const char* name;
    float steer;  // held through the pass
};

class HeaderSweepTest : public FieldPlayTest, public ::testing::WithParamInterface<SweepCase> {};

// Works out from the header's box alone which cells it passed over, then requires each of them to
// have been cut, so cells missed between two frames at speed show up by index.
TEST_P(HeaderSweepTest, AtTopSpeedEveryRipeCellUnderTheHeaderIsCut) {
    Field* field = FieldNamed("WheatField");
    ASSERT_NE(field, nullptr);
    fields->SetAllCellsTo(FieldState::ReadyToCutting, Agriculture::Wheat);
    // From well before the field (this side of the trees lining the yard) along its x axis, through
    // the middle row.
    const Vector3 centre = field->transform()->position();
    // Starting 60 from the centre leaves a run-up of 30 before the area that counts as over the
    // field, so that top speed is reached first.
    DriveHarvesterFrom(centre - field->transform()->right() * 60.0f, field->transform()->right());
    Transform* header = FindObject("PlayerHarvester/HarvesterInstrument")->transform();
    const BoxCollider* box = header->sceneObject()->GetComponent<BoxCollider>();
    // One flag per cell, stored by i and then j: with 20 cells along z, cell (3, 4) is at 3 * 20 +
    // 4 = 64. A flag stays set once the header has passed.
    std::vector<char> passed(size_t(field->countX() * field->countZ()), 0);
    // Starts huge so that the first frame over the field replaces it. A run that never gets there
    // is caught by the count of swept cells instead.
    float speedOnField = 1e9f;
    Rigidbody* body = gm->playerTransform()->sceneObject()->GetComponent<Rigidbody>();
    Frames(60 * 14, [&] {
        Input::SetVirtualAxis("Vertical", 1);
        const Vector3 onField = field->transform()->InverseTransformPoint(header->position());
        const bool over = std::abs(onField.x) < 30 && std::abs(onField.z) < 20;
        if (over) {
            // Steering starts only over the field, which keeps the run-up straight in both cases.
            Input::SetVirtualAxis("Horizontal", GetParam().steer);
            speedOnField = std::min(speedOnField, glm::length(body->velocity()));
        }
        // Cells whose centre lies inside the header's box, with a margin for the step between frames.
        for (int i = 0; i < field->countX(); ++i)
            for (int j = 0; j < field->countZ(); ++j) {
                // Subtracting the collider's centre measures from the middle of the box, not from
                // the header's origin. Height is ignored. For a box 8 wide, the margin of 0.2 on
                // each side accepts centres within 3.8.
                const Vector3 local = header->InverseTransformPoint(CellCentre(*field, i, j)) - box->center;
                if (std::abs(local.x) < box->size.x / 2 - 0.2f && std::abs(local.z) < box->size.z / 2)
                    passed[size_t(i * field->countZ() + j)] = 1;
            }
    });
    int under = 0;
    for (int i = 0; i < field->countX(); ++i)
        for (int j = 0; j < field->countZ(); ++j) {
            if (!passed[size_t(i * field->countZ() + j)]) continue;
            ++under;
            // A cut cell goes back to growing, so one still ready for cutting was missed.
            EXPECT_EQ(field->CellAt(i, j)->cellInfo.state, FieldState::PlantGrow) << "cell " << i << " " << j;
        }
    EXPECT_GT(under, 50);  // a straight pass sweeps about 120, a turning one leaves the field sooner
    // Dividing by 3.6 turns km/h into m/s: a maximum of 36 gives 10, and the slowest frame over
    // the field must then exceed 8.5.
    const float topSpeed =
        gm->playerTransform()->sceneObject()->GetComponent<VehicleController>()->maxSpeed / 3.6f;
    EXPECT_GT(speedOnField, 0.85f * topSpeed) << "the harvester crossed the field at its top speed";
}

INSTANTIATE_TEST_SUITE_P(Fields, HeaderSweepTest,
                         ::testing::Values(SweepCase{"Straight", 0}, SweepCase{"Turning", 0.35f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FieldPlayTest, CuttingAStripOfWheatPutsGrainInTheHarvestersTank) {
    Field* field = FieldNamed("WheatField");
    ASSERT_NE(field, nullptr);
    fields->SetAllCellsTo(FieldState::ReadyToCutting, Agriculture::Wheat);
    Transform* f = field->transform();
    DriveHarvesterFrom(f->TransformPoint(Vector3(-50, 0, 0)), f->right());
    PlayerCar* tank = gm->currentPlayerCarInfo();
    ASSERT_NE(tank, nullptr);
    ASSERT_EQ(tank->type, CarType::Harvester);
    // Emptied first, so that a full tank at the end can come only from this pass.
    tank->SetCapacity(0);
    // The aim lies 5 beyond the mark at 40 where the loop stops, so the steering target stays
    // ahead of the harvester to the end.
    const Vector3 end = f->TransformPoint(Vector3(45, 0, 0));
    int frames = 0;
    // Arrival ends the loop before the counter is touched. Running out of time leaves frames at
    // 1801, which the assertion below rejects.
    while (f->InverseTransformPoint(gm->playerTransform()->position()).x < 40 && frames++ < 60 * 30)
        Frames(1, [&] { SteerTowards(end, 0.8f); });
    ASSERT_LT(frames, 60 * 30) << "the harvester reached the far end";
    Input::SetVirtualAxis("Vertical", 0);
    // A pile drops at every tenth cut cell and each puts 100 units in the tank: a strip the
    // length of the field (some 30 cells by 6 under the header) fills it to the brim.
    EXPECT_GT(field->CutCells(), 100);
    // Thirty by six cells would make 18 piles, or 1800 units, so equality also shows that the load
    // stops at the maximum.
    EXPECT_EQ(tank->Capacity(), tank->MaxCapacity());
    ASSERT_NE(fields->harvesterCapacity.Get(), nullptr);
    EXPECT_EQ(fields->harvesterCapacity->text, "100%");
    EXPECT_TRUE(fields->IsRoutineRunning("HoldFullHarvesterMessage")) << "\"Your harvester is Full\"";
}

TEST_F(FieldPlayTest, DrivingTheHarvesterOverARipeFieldCountsTheHarvestOnce) {
    Field* field = FieldNamed("WheatField");
    ASSERT_EQ(field->GrownCells(), 600);
    fields->SetAllCellsTo(FieldState::ReadyToCutting, Agriculture::Wheat);
    TaskController* tasks = gm->taskController.Get();
    ASSERT_NE(tasks, nullptr);
    const int before = tasks->Harvested();
    // Five passes along the field's x axis, 8 m apart (the header's width); the harvester is set
    // at the start of each pass, then driven through the axes alone, holding to its lane.
    Transform* f = field->transform();
    for (int lane = 0; lane < 5; ++lane) {
        // The lanes lie at z = -16, -8, 0, 8 and 16. With a header 8 wide they cover -20 to 20
        // without a gap.
        const float z = -16.0f + 8.0f * float(lane);
        // Even lanes run along positive x and odd ones back. Multiplying x by this sign makes
        // progress count upwards both ways, so one loop condition serves for both.
        const float way = lane % 2 ? -1.0f : 1.0f;
        DriveHarvesterFrom(f->TransformPoint(Vector3(-50 * way, 0, z)), f->right() * way);
        const Vector3 end = f->TransformPoint(Vector3(45 * way, 0, z));
        int frames = 0;
        while (f->InverseTransformPoint(gm->playerTransform()->position()).x * way < 40 && frames++ < 60 * 30)
            Frames(1, [&] { SteerTowards(end, 0.8f); });
        ASSERT_LT(frames, 60 * 30) << "pass " << lane << " reached the far end";
        Input::SetVirtualAxis("Vertical", 0);
    }
    // Compared with the count taken before the first pass, so earlier harvests do not matter and a
    // second count for the same field would fail.
    EXPECT_EQ(tasks->Harvested(), before + 1);
}

TEST_F(FieldPlayTest, AFreeSaveKeepsEveryCellAndTheNextGameSceneShowsThem) {
    Field* field = FieldNamed("TurnedField");
    ASSERT_NE(field, nullptr);
    field->CellAt(3, 4)->ChangeStateTo(FieldState::ReadyToCutting);
    field->CellAt(5, 1)->SetGrowth(0.45f);
    // Written straight into the record, without ChangeStateTo, to check that a cell with no state
    // also survives the save.
    field->CellAt(0, 0)->cellInfo.state = FieldState::none;
    PlayerData::instance->SaveData();
    ASSERT_TRUE(engine.LoadSceneNow("game"));
    // The load replaced the scene, so the old manager, controller and field pointers must not be
    // used from here on.
    gm = GameManager::instance;
    engine.Step(1.0 / 60);
    fields = gm->fieldsController.Get();
    Field* again = FieldNamed("TurnedField");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(log.Contains("SetUpField"));
    EXPECT_EQ(again->CellAt(3, 4)->cellInfo.state, FieldState::ReadyToCutting);
    // At least, not equal: the new scene has already run a step, in which the plant may have
    // grown.
    EXPECT_GE(again->CellAt(5, 1)->Growth(), 0.45f);
    EXPECT_EQ(again->CellAt(0, 0)->cellInfo.state, FieldState::none);
    EXPECT_EQ(PlayerData::instance->fieldInfos->size(), 3u);
}

}  // namespace
}  // namespace farm::test
