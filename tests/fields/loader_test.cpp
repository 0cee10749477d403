// The front loader of the bundled game scene driven through its input axes: a hay bale lifted in
// the bucket rides there for 50 m and falls out when the arm goes down.
#include <cmath>

#include "fields/Field.h"
#include "fields/JCB.h"
#include "fields/JCBController.h"
#include "game/GameSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"

namespace farm::test {
namespace {

class LoaderTest : public GameSceneTest {
protected:
    void TearDown() override { Input::SetVirtualAxis("Vertical", 0); }
    Rigidbody* LoaderBody() const { return gm->playerTransform()->sceneObject()->GetComponent<Rigidbody>(); }
    /// Straight on at about `speed` metres a second through the throttle.
    void Drive(float speed) {
        const float now = glm::length(LoaderBody()->velocity());
        Input::SetVirtualAxis("Vertical", now < speed ? 1.0f : now > speed + 1 ? -1.0f : 0.0f);
    }
};

TEST_F(LoaderTest, ABaleLiftedInTheBucketRidesFiftyMetresAndFallsOutWhenTheArmGoesDown) {
    StartGame(GameRegime::Free);
    gm->ChooseCar(CarType::JCB);
    // On the open wheat field, facing east along its length.
    Transform* loader = gm->playerTransform();
    Vector3 start(-40, 0, -44);
    start.y = Field::GroundHeight(start) + 1.0f;
    loader->SetPositionAndRotation(start, glm::angleAxis(glm::radians(90.0f), math::kUp));
    LoaderBody()->SetVelocity(Vector3(0));
    engine.StepFrames(120);  // settled, the arm's resting state run
    JCBController* arm = FindObjectOfType<JCBController>();
    JCB* bucket = FindObjectOfType<JCB>();
    ASSERT_TRUE(arm && bucket);
    ASSERT_FALSE(arm->ArmUp());

    SceneObject* bale = FindObject("LooseBale0");
    ASSERT_NE(bale, nullptr);
    Vector3 scoop = bucket->transform()->position();
    scoop.y = Field::GroundHeight(scoop) + 0.05f;
    bale->transform()->SetPositionAndRotation(scoop, bale->transform()->rotation());
    auto* baleBody = bale->GetComponent<Rigidbody>();
    baleBody->SetVelocity(Vector3(0));
    engine.StepFrames(10);
    ASSERT_TRUE(bucket->hayConnect) << "the bale lies in the bucket";

    arm->jcbButton->onClick.Invoke();
    engine.StepFrames(90);  // the arm is up
    ASSERT_TRUE(arm->ArmUp());
    EXPECT_EQ(bale->transform()->parent(), bucket->transform());
    EXPECT_TRUE(baleBody->isKinematic);
    const float lifted = bale->transform()->position().y - Field::GroundHeight(bale->transform()->position());
    EXPECT_GT(lifted, 0.8f) << "the arm raised it";

    const Vector3 from = bale->transform()->position();
    float worstSlip = 0;
    for (int k = 0; k < 60 * 30 && glm::distance(bale->transform()->position(), from) < 52; ++k) {
        Drive(6);
        engine.Step(1.0 / 60);
        worstSlip = std::max(worstSlip,
                             glm::distance(bale->transform()->position(), bucket->transform()->position()));
    }
    for (int k = 0; k < 120 && glm::length(LoaderBody()->velocity()) > 0.3f; ++k) {
        Input::SetVirtualAxis("Vertical", -1);  // brakes
        engine.Step(1.0 / 60);
    }
    Input::SetVirtualAxis("Vertical", 0);
    EXPECT_GE(glm::distance(bale->transform()->position(), from), 50.0f) << "it rode along";
    EXPECT_LT(worstSlip, 1.5f) << "it stayed in the bucket";
    EXPECT_EQ(bale->transform()->parent(), bucket->transform());

    arm->jcbButton->onClick.Invoke();
    engine.StepFrames(180);  // the arm down, the bale on the ground
    EXPECT_EQ(bale->transform()->parent(), nullptr);
    EXPECT_FALSE(baleBody->isKinematic);
    const Vector3 dropped = bale->transform()->position();
    EXPECT_LT(dropped.y - Field::GroundHeight(dropped), 0.5f) << "it lies on the ground";
    // The loader backs away and the bale stays where it fell.
    for (int k = 0; k < 120; ++k) {
        Input::SetVirtualAxis("Vertical", -1);
        engine.Step(1.0 / 60);
    }
    Input::SetVirtualAxis("Vertical", 0);
    engine.StepFrames(60);
    EXPECT_LT(glm::distance(bale->transform()->position(), dropped), 1.0f);
    EXPECT_GT(glm::distance(loader->position(), dropped), 4.0f);
}

}  // namespace
}  // namespace farm::test
