#include "GameSceneFixture.h"
#include "feedback/LevelSteps.h"
#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "fields/HarvesterController.h"
#include "fields/JCB.h"
#include "fields/JCBController.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace farm::test {
namespace {

// A mission level's task text follows its steps: each names what comes next once the step
// before is done, and nothing done out of turn skips one.
class LevelStepsTest : public GameSceneTest {
protected:
    std::string TaskText() const {
        SceneObject* panel = FindObject("/GameCanvas/TaskPanel");
        const Text* text = panel ? panel->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->text : "";
    }
    /// The level's step texts, in order.
    std::vector<std::string> StepTexts(int level) const {
        std::vector<std::string> out;
        for (const LevelStep& step : FindObjectOfType<LevelSteps>()->steps)
            if (step.level == level) out.push_back(step.text);
        return out;
    }
    /// Backs the tractor up to the trailer's drawbar where it stands and presses couple.
    void CoupleTheTractorTo(const char* trailer) {
        SceneObject* towed = FindObject(trailer);
        ASSERT_NE(towed, nullptr) << trailer;
        const auto* joint = towed->GetComponent<ConfigurableJoint>();
        Transform* tractor = gm->playerTransform();
        tractor->SetPositionAndRotation(towed->transform()->TransformPoint(joint->anchor) -
                                            towed->transform()->rotation() * joint->connectedAnchor,
                                        towed->transform()->rotation());
        tractor->sceneObject()->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
        engine.StepFrames(5);
        Button* couple = gm->fieldsController->plugUnplugInstrument.Get();
        ASSERT_TRUE(couple->sceneObject()->activeSelf()) << "the tractor stands at the drawbar";
        couple->onClick.Invoke();
        engine.StepFrames(2);
    }
    /// Lays the load in the front loader's bucket where it stands and raises the arm.
    void LiftInTheBucket(const char* load) {
        SceneObject* thing = FindObject(load);
        JCB* bucket = FindObjectOfType<JCB>();
        JCBController* arm = FindObjectOfType<JCBController>();
        ASSERT_TRUE(thing && bucket && arm) << load;
        Vector3 scoop = bucket->transform()->position();
        scoop.y = Field::GroundHeight(scoop) + 0.05f;
        thing->transform()->SetPositionAndRotation(scoop, thing->transform()->rotation());
        thing->GetComponent<Rigidbody>()->SetVelocity(Vector3(0));
        engine.StepFrames(10);
        ASSERT_TRUE(bucket->hayConnect) << load << " lies in the bucket";
        for (int k = 0; k < 180 && arm->ArmMoving(); ++k) engine.Step(1.0 / 60);  // the resting state run
        arm->jcbButton->onClick.Invoke();
        engine.StepFrames(90);
        ASSERT_TRUE(arm->ArmUp());
    }
};

TEST_F(LevelStepsTest, CouplingTheTrailerThenBuyingTheFeedEachNameTheNextStep) {
    ASSERT_NE(StartMission(17), nullptr);
    engine.StepSeconds(1);
    const std::vector<std::string> steps = StepTexts(17);
    ASSERT_EQ(steps.size(), 2u);
    const std::string levelText = TaskText();
    ASSERT_FALSE(levelText.empty());
    gm->taskController->IncrementItem(ItemType::FeedBought, 1);  // out of turn: nothing skips
    EXPECT_EQ(TaskText(), levelText);
    CoupleTheTractorTo("PricepContainer");
    EXPECT_EQ(TaskText(), steps[0]);
    gm->taskController->IncrementItem(ItemType::FeedBought, 1);
    EXPECT_EQ(TaskText(), steps[1]);
}

TEST_F(LevelStepsTest, AFelledTreeSendsTheLoggerToTheRing) {
    ASSERT_NE(StartMission(11), nullptr);
    engine.StepSeconds(1);
    SceneObject* canvas = FindObject("LoggingCanvas");
    ASSERT_NE(canvas, nullptr);
    Transform* felled = canvas->transform()->Find("TreeDown");  // no button to see: a felled tree clicks it
    ASSERT_NE(felled, nullptr);
    felled->sceneObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(TaskText(), StepTexts(11).at(0));
}

// The harvest's reel lowered, the loader's load lifted: the text moves on, but only for the load
// the level asks for.
TEST_F(LevelStepsTest, TheReelDownOrTheLoadInTheBucketNamesTheNextStep) {
    struct Case {
        int level;
        const char* load;  // laid in the bucket; nullptr: the harvester's reel goes down
        bool movesOn;
    };
    const Case cases[] = {
        {24, nullptr, true}, {26, "LooseBale0", true}, {26, "LooseSack", false}, {27, "LooseSack", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << (c.load ? c.load : "the reel"));
        ASSERT_NE(StartMission(c.level), nullptr);
        engine.StepSeconds(1);
        const std::vector<std::string> steps = StepTexts(c.level);
        ASSERT_EQ(steps.size(), 1u);
        const std::string levelText = TaskText();
        if (c.load) {
            LiftInTheBucket(c.load);
        } else {
            HarvesterController* harvester = FindObjectOfType<HarvesterController>();
            ASSERT_TRUE(harvester && harvester->setReelToWorkStateButton);
            harvester->setReelToWorkStateButton->onClick.Invoke();
            engine.StepFrames(2);
        }
        EXPECT_EQ(TaskText(), c.movesOn ? steps[0] : levelText);
    }
}

TEST_F(LevelStepsTest, TheFreeRideHasNoStepsToFollow) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    const std::string before = TaskText();
    CoupleTheTractorTo("PricepContainer");
    EXPECT_EQ(TaskText(), before);
}

}  // namespace
}  // namespace farm::test
